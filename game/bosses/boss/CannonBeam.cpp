/*
 * Assembles a laser beam from tile-sized chunks and builds the action that fires it. Each chunk
 * type loads its pictures in init and fails if one is missing, and wraps CannonAnimHelper for its
 * own sprites. The end chunk reuses a middle chunk but takes that chunk's middle sprite out, so
 * that the splash can lie between the two. CannonBeam stacks the chunks downwards and joins their
 * animations, with one sound, into a single action for the caller to run.
 */
#include "game/bosses/boss/CannonBeam.h"

#include "app/AudioEngineEx.h"
#include "engine/actions/CompositeActions.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "game/bosses/boss/BossActions.h"
#include "game/bosses/boss/CannonAnimHelper.h"

#include <algorithm>

using namespace Scena;

namespace {

const Color3B kBody{97, 181, 195};
const Color3B kHighlight{40, 220, 191};

Sprite* Piece(const char* frame) { return Sprite::createWithSpriteFrameName(frame); }

} // namespace

CannonTopChunk* CannonTopChunk::create() { return createObject<CannonTopChunk>(); }

bool CannonTopChunk::init() {
    if (!Sprite::init()) {
        return false;
    }
    // CannonBeam takes its own size and the step between chunks from this size.
    setContentSize(Size{160.0f, 160.0f});
    // The same frame is needed twice: the stencil serves as the mask, while the base is what gets
    // drawn through it.
    Sprite* stencil = Piece("Laser_Top_Base.png");
    Sprite* base = Piece("Laser_Top_Base.png");
    m_softShadow = Piece("Laser_Middle_SoftShadow.png");
    m_middle = Piece("Laser_Middle_0001.png");
    Sprite* highlight = Piece("Laser_Top_Highlight.png");
    Sprite* cap = Piece("Laser_Beam_Cap.png");
    ClippingNode* clip = stencil != nullptr ? ClippingNode::create(stencil) : nullptr;
    if (clip == nullptr || base == nullptr || m_softShadow == nullptr || m_middle == nullptr ||
        highlight == nullptr || cap == nullptr) {
        return false;
    }
    // Makes the clip follow the picture's shape: where the stencil's alpha is not above 0.1,
    // nothing is drawn.
    clip->setAlphaThreshold(0.1f);
    base->setColor(kBody);
    clip->addChild(base);
    clip->addChild(m_softShadow);
    const float baseHeight = base->getContentSize().height;
    // Lines up the lower edges of two centred sprites. With heights of 160 and 100 the middle
    // moves up by 30 and spans -50 to 110 against the base's -50 to 50; the stencil cuts off what
    // stands out.
    m_middle->setPositionY((m_middle->getContentSize().height - baseHeight) / 2.0f);
    clip->addChild(m_middle);
    clip->setPosition(80.0f, baseHeight / 2.0f);
    highlight->setColor(kHighlight);
    highlight->setPosition(80.0f, highlight->getContentSize().height / 2.0f);
    cap->setPosition(80.0f, 82.0f);
    addChild(clip);
    addChild(highlight);
    addChild(cap);
    return true;
}

FiniteTimeAction* CannonTopChunk::GetFireAnim(float d) {
    return CannonAnimHelper::CreateMiddleAnim(d, m_middle, m_softShadow);
}

CannonMiddleChunk* CannonMiddleChunk::create() { return createObject<CannonMiddleChunk>(); }

bool CannonMiddleChunk::init() {
    if (!Sprite::init()) {
        return false;
    }
    m_highlight = Piece("Laser_Middle_Highlight.png");
    m_softShadow = Piece("Laser_Middle_SoftShadow.png");
    m_middle = Piece("Laser_Middle_0001.png");
    if (m_highlight == nullptr || m_softShadow == nullptr || m_middle == nullptr) {
        return false;
    }
    m_highlight->setColor(kHighlight);
    // The highlight picture sets the chunk's size. CannonBeam steps by the top chunk's 160, so a
    // picture of another height would leave gaps or overlaps.
    const Size size = m_highlight->getContentSize();
    DrawNode* body = DrawNode::create(2.0f);
    // Drawn around the node's own origin, so that placing it at the centre like the sprites makes
    // it fill the chunk.
    body->drawSolidRect(Vec2(-size.width / 2.0f, -size.height / 2.0f),
                        Vec2(size.width / 2.0f, size.height / 2.0f),
                        Color4F{kBody.r / 255.0f, kBody.g / 255.0f, kBody.b / 255.0f, 1.0f});
    const Vec2 centre(size.width / 2.0f, size.height / 2.0f);
    for (Node* piece : {static_cast<Node*>(body), static_cast<Node*>(m_softShadow),
                        static_cast<Node*>(m_highlight), static_cast<Node*>(m_middle)}) {
        piece->setPosition(centre);
        addChild(piece);
    }
    setContentSize(size);
    return true;
}

CannonMiddleChunk::~CannonMiddleChunk() {
    // Before the separation the sprite is an ordinary child and goes with the chunk; only
    // SeparateMiddle takes the extra reference.
    if (m_separated) {
        m_middle->release();
    }
}

Sprite* CannonMiddleChunk::SeparateMiddle() {
    if (!m_separated) {
        // The reference has to come before the removal, which gives up the parent's and could
        // destroy the sprite. The flag makes a second call return the same sprite without another
        // retain, to match the single release.
        m_middle->retain();
        m_middle->removeFromParentAndCleanup(false);
        m_separated = true;
    }
    return m_middle;
}

FiniteTimeAction* CannonMiddleChunk::GetFireAnim(float d) {
    // For a chunk that still holds its middle sprite; after SeparateMiddle the sprite would no
    // longer be scaled by this.
    return CannonAnimHelper::CreateMiddleAnim(d, m_middle, m_softShadow);
}

FiniteTimeAction* CannonMiddleChunk::GetFireAnimSeparate(float d) {
    // For use after SeparateMiddle. On a sprite still in the chunk, the chunk's scale and its own
    // would multiply.
    return CannonAnimHelper::CreateMiddleAnimSeparate(d, m_middle, m_softShadow);
}

CannonEndChunk* CannonEndChunk::create() { return createObject<CannonEndChunk>(); }

bool CannonEndChunk::init() {
    if (!Sprite::init()) {
        return false;
    }
    m_middleChunk = CannonMiddleChunk::create();
    m_splash = Piece("Laser_Splash_0001.png");
    m_backSplash = Piece("Laser_Splash_B_0001.png");
    if (m_middleChunk == nullptr || m_splash == nullptr || m_backSplash == nullptr) {
        return false;
    }
    // The sprite must have left the chunk before it can become a child here.
    Sprite* middle = m_middleChunk->SeparateMiddle();
    const Size size = m_middleChunk->getContentSize();
    setContentSize(size);
    m_backSplash->setColor(kHighlight);
    // The order of adding is the order of drawing: back splash, chunk, splash, and the middle
    // sprite on top.
    addChild(m_backSplash);
    addChild(m_middleChunk);
    addChild(m_splash);
    addChild(middle);
    m_middleChunk->setPosition(size.width / 2.0f, size.height / 2.0f);
    middle->setPosition(size.width / 2.0f, size.height / 2.0f);
    // Half its own height up, so a centred splash stands on the tile's lower edge.
    m_splash->setPosition(size.width / 2.0f, m_splash->getContentSize().height / 2.0f);
    m_backSplash->setPosition(size.width / 2.0f, m_backSplash->getContentSize().height / 2.0f);
    return true;
}

FiniteTimeAction* CannonEndChunk::GetFireAnim(float d) {
    // Targeting the chunk keeps its opening and pulses from scaling the splashes, which are
    // children of this node.
    return Spawn::create({TargetedAction::create(m_middleChunk, m_middleChunk->GetFireAnimSeparate(d)),
                          CannonAnimHelper::CreateSplashAnim(d, m_splash, m_backSplash)});
}

CannonBeam* CannonBeam::create(int length) { return createObject<CannonBeam>(length); }

void CannonBeam::PreloadAudio() { AudioEngineEx::Preload("sound/boss/cannon/blast.mp3"); }

bool CannonBeam::init(int length) {
    if (!Sprite::init()) {
        return false;
    }
    PreloadAudio();
    m_length = std::clamp(length, 0, kMaxLength);
    m_top = CannonTopChunk::create();
    if (m_top == nullptr) {
        return false;
    }
    const Size size = m_top->getContentSize();
    const float w = size.width;
    const float h = size.height;
    setContentSize(size);
    m_top->setPosition(w / 2.0f, h / 2.0f);
    addChild(m_top);
    // A length of 0, 1 or 2 shows the top chunk alone and leaves m_end null, though m_length keeps
    // its value.
    if (m_length < 3) {
        return true;
    }
    // With h = 160 and length 5 the top is at y = 80, the middles at -80, -240 and -400, and the
    // end at 80 - 4 * 160 = -560.
    for (int i = 1; i <= m_length - 2; ++i) {
        CannonMiddleChunk* middle = CannonMiddleChunk::create();
        if (middle == nullptr) {
            return false;
        }
        middle->setPosition(w / 2.0f, h / 2.0f - static_cast<float>(i) * h);
        m_middles.push_back(middle);
        addChild(middle);
    }
    m_end = CannonEndChunk::create();
    if (m_end == nullptr) {
        return false;
    }
    m_end->setPosition(w / 2.0f, h / 2.0f - static_cast<float>(m_length - 1) * h);
    addChild(m_end);
    return true;
}

FiniteTimeAction* CannonBeam::GetFireAnim(float d) {
    // Each chunk's action has parts that scale whatever node runs them, so it is targeted at its
    // chunk; otherwise they would scale the whole beam.
    std::vector<FiniteTimeAction*> parts = {TargetedAction::create(m_top, m_top->GetFireAnim(d))};
    for (CannonMiddleChunk* middle : m_middles) {
        parts.push_back(TargetedAction::create(middle, middle->GetFireAnim(d)));
    }
    if (m_end != nullptr) {
        parts.push_back(TargetedAction::create(m_end, m_end->GetFireAnim(d)));
    }
    // Added once for the beam rather than per chunk, so a long beam does not stack the sound.
    parts.push_back(BossActions::SoundAt(this, "sound/boss/cannon/blast.mp3"));
    return Spawn::create(parts);
}
