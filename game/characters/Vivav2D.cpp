/*
 * Draws one character with its shadow and hat, and builds the animations its controller plays. The
 * colour gives a prefix for frame names, and the hat gives attach points; both go into the
 * actions, which are built on first request and cached. Refresh drops the cache after a change of
 * look, so the next request builds anew. The explode, spiked and zap animations share one
 * container of body parts, which is put beside the hidden sprite when a death plays. Steps that
 * depend on position, scale or parent sit in callbacks, so they read the values of that moment.
 */
#include "game/characters/Vivav2D.h"

#include "app/PositionAudioEngine.h"
#include "core/view/zorder/ZOrderManager.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "foundation/utilities/EasyRandom.h"
#include "foundation/utilities/Logger.h"
#include "game/characters/DeathExplodeFrame2D.h"
#include "game/characters/HatTables.h"
#include "game/characters/ResetableSprite.h"
#include "game/characters/RetainedSlot.h"
#include "game/characters/Vivav2DConstants.h"
#include "game/scenes/nodes/KivoZOrderHelper.h"
#include "ui/animation/AnimHelper.h"

#include <new>

namespace {

constexpr float kFrame = 1.0f / 24.0f;
constexpr float kIdleFrame = 1.0f / 12.0f;
// Reset returns to this scale, the same 0.4 that KivoSteerableXDManager sets on a new sprite.
constexpr float kScale = 0.4f;
constexpr float kFootstepVolume = 0.5f;

using Constants = Vivav2DConstants;

void Warn(const std::string& message) {
    Zavediduver::Logger().Log(Zavediduver::Logger::WARN, message);
}

void PlayAt(Scena::Node* node, const std::string& clip, float volume) {
    PositionAudioEngine::Get().PlayEffect(node, clip, volume);
}

// A reference on a node for as long as some action's closure needs it.
std::shared_ptr<Scena::Node> Hold(Scena::Node* node) {
    node->retain();
    // The deleter gives back a reference instead of deleting, so all copies of the pointer share
    // the one retain above, and the last copy to go releases it.
    return std::shared_ptr<Scena::Node>(node, [](Scena::Node* held) { held->release(); });
}

Scena::Animate* Frames(const std::vector<std::string>& names, float delay) {
    return AnimHelper::CreateAnimationFromFrameNames(names, delay);
}

} // namespace

Vivav2D::Vivav2D(const Zaro::Character& character, Zaro::Steerable& unit,
                 Zaro::ZOrderManager& zOrders, Character2DReplacer* replacer)
    : Character2D(character, unit, zOrders, replacer) {}

Vivav2D::~Vivav2D() {
    // The map may be tearing down its children right now, so the explosion is not taken
    // out of it here; only this sprite's references go.
    DropAnimations();
    if (m_explosion != nullptr) {
        m_explosion->release();
    }
}

Vivav2D* Vivav2D::create(const Zaro::Character& character, Zaro::Steerable& unit,
                         Zaro::ZOrderManager& zOrders, Character2DReplacer* replacer) {
    // The nothrow form gives null when memory runs out, which the next check turns into a null
    // result.
    Vivav2D* vivav = new (std::nothrow) Vivav2D(character, unit, zOrders, replacer);
    if (vivav == nullptr) {
        return nullptr;
    }
    // Setting up can fail by returning false or by throwing. Either way the reference from new is
    // given back, and an exception still reaches the caller.
    bool initialised = false;
    try {
        initialised = vivav->InitVivav();
    } catch (...) {
        vivav->release();
        throw;
    }
    if (!initialised) {
        vivav->release();
        return nullptr;
    }
    // Whoever wants to keep the sprite has to retain it, as KivoSteerableXDManager does.
    vivav->autorelease();
    return vivav;
}

// The prefix comes first because the name of the first frame is made from it. The shadow comes
// after the frame, since it is centred by the content size that the frame sets.
bool Vivav2D::InitVivav() {
    m_prefix = PrefixOf(GetCharacter().colour);
    if (!initWithSpriteFrameName(m_prefix + Constants::m_coolFrame)) {
        return false;
    }
    PreloadAudio();
    AddShadow();
    // The anchor lies 5% above the bottom edge, so the sprite's position marks its feet and
    // scaling keeps them in place.
    setAnchorPoint(Scena::Vec2(0.5f, 0.05f));
    return true;
}

// A colour without an entry is logged and still drawn, so an unknown value in a record does not
// make InitVivav fail.
std::string Vivav2D::PrefixOf(unsigned char colour) const {
    if (const std::string* prefix = Constants::FindPrefix(colour)) {
        return *prefix;
    }
    Warn("Character colour " + std::to_string(colour) + " has no costume; drawn as colour 0");
    return "";
}

std::vector<std::string> Vivav2D::Prefixed(const std::vector<std::string>& names) const {
    return CharacterAnimHelper::GetPrefixedFrameNames(m_prefix, names);
}

void Vivav2D::PreloadAudio() {
    CharacterAnimHelper::PreloadSfxClips(Constants::m_spawnSfxClips);
    CharacterAnimHelper::PreloadSfxClips({Constants::m_footstepSfx});
    CharacterAnimHelper::PreloadSfxClips(Constants::m_fallSfxClips);
    CharacterAnimHelper::PreloadSfxClips(Constants::m_explodeSfxClips);
    CharacterAnimHelper::PreloadSfxClips(Constants::m_spikeSfxClips);
}

void Vivav2D::AddShadow() {
    m_shadow = Scena::DrawNode::create(2.0f);
    // A circle of radius 35 squashed to half its height gives an ellipse 70 wide and 35 high, in
    // black at about 39% opacity.
    m_shadow->drawSolidCircle(Scena::Vec2(0, 0), 35, 0, 30, 1.0f, 0.5f,
                              Scena::Color4F{0, 0, 0, 100.0f / 255.0f});
    // As a child at -1 the shadow is drawn behind the body, and it moves, scales and hides with
    // it.
    addChild(m_shadow, -1);
    m_shadow->setPosition(getContentSize().width * 0.5f, 10);
}

void Vivav2D::HideShadow() {
    if (m_shadow != nullptr) {
        m_shadow->setVisible(false);
    }
}

void Vivav2D::ShowShadow() {
    if (m_shadow != nullptr) {
        m_shadow->setVisible(true);
    }
}

// Keeps a built action beyond the frame that made it; passing null empties the slot.
void Vivav2D::Cache(Scena::FiniteTimeAction*& slot, Scena::FiniteTimeAction* action) {
    SetRetained(slot, action);
}

// An empty slot is the sign for the matching Create method to build again, so this is how a new
// colour or hat reaches the animations. The explosion container is left alone, because the
// destructor and Release treat it differently.
void Vivav2D::DropAnimations() {
    Cache(m_run, nullptr);
    for (Scena::FiniteTimeAction*& idle : m_idles) {
        Cache(idle, nullptr);
    }
    Cache(m_explode, nullptr);
    Cache(m_spiked, nullptr);
    Cache(m_sugarRush, nullptr);
    Cache(m_zap, nullptr);
}

void Vivav2D::Release() {
    DropAnimations();
    if (m_explosion != nullptr) {
        // A container left lying in the map since an earlier death goes with it, so that
        // changes of look do not pile up thrown parts.
        m_explosion->removeFromParent();
        m_explosion->release();
        m_explosion = nullptr;
        // The dummy is a child of the container and has no reference of its own here, so its
        // pointer is cleared together with the container's. Callbacks of death actions still
        // running test it for null.
        m_bodyDummy = nullptr;
    }
}

// Goes by the character record. The old animations and container go first, then the prefix and the
// hat are set, so whatever is built next uses the new look throughout.
void Vivav2D::Refresh() {
    Release();
    m_prefix = PrefixOf(GetCharacter().colour);
    SetHat(GetCharacter().hat);
}

void Vivav2D::SetColor(unsigned char colour) {
    m_prefix = PrefixOf(colour);
    Refresh();
}

// Stops everything running on the sprite, then shows the standing frame; otherwise a running
// animation would replace that frame at its next step.
void Vivav2D::SetStaticPose() {
    Refresh();
    stopAllActions();
    setSpriteFrame(m_prefix + Constants::m_coolFrame);
}

// Undoes the Hide with which the fall, explode and spiked animations begin, and plays a spawn
// sound at the sprite's place.
void Vivav2D::Reset() {
    setVisible(true);
    setOpacity(255);
    setScale(kScale, kScale);
    PlayRandom(Constants::m_spawnSfxClips);
}

// Both bounds can be drawn: three clips give a pick from 0 to 2. The list must not be empty, as
// the range would then be 0 to -1.
void Vivav2D::PlayRandom(const std::vector<std::string>& clips) {
    const int pick = Zavediduver::EasyRandom::RandInt(0, static_cast<int>(clips.size()) - 1);
    PlayAt(this, clips[static_cast<std::size_t>(pick)], 1.0f);
}

void Vivav2D::setScaleX(float scaleX) {
    Character2D::setScaleX(scaleX);
    // A negative scale mirrors the sprite and its children. The label is mirrored a second time so
    // that its text stays readable: -0.4 times -1 is 0.4 again.
    if (Scena::Label* label = GetLabel()) {
        label->setScaleX(scaleX < 0 ? -1.0f : 1.0f);
    }
}

void Vivav2D::AddFrontBackHat(const std::string& frontFrame, const std::string& backFrame,
                              const Scena::Vec2& point) {
    Scena::Sprite* front = Scena::Sprite::createWithSpriteFrameName(frontFrame);
    Scena::Sprite* back = Scena::Sprite::createWithSpriteFrameName(backFrame);
    // A hat with only one of its two pictures is not drawn at all; neither sprite has been added
    // yet, so nothing needs taking back.
    if (front == nullptr || back == nullptr) {
        return;
    }
    addChild(front);
    // The back picture goes behind the body and the front one before it, so the head appears to be
    // inside the hat.
    addChild(back, -1);
    m_hat.Add(back);
    m_hat.Add(front);
    const Scena::Size size = front->getContentSize();
    // The attach point is where the hat's lower left corner goes, while a sprite is placed by its
    // centre, hence the half size. A hat of 100 by 60 at point (20, 30) is placed at (70, 60).
    m_hat.SetPosition(Scena::Vec2(size.width / 2, size.height / 2) + point);
}

void Vivav2D::AddSingleSpriteHat(const std::string& frameName, const Scena::Vec2& point) {
    Scena::Sprite* hat = Scena::Sprite::createWithSpriteFrameName(frameName);
    if (hat == nullptr) {
        return;
    }
    addChild(hat);
    m_hat.Add(hat);
    const Scena::Size size = hat->getContentSize();
    hat->setPosition(Scena::Vec2(size.width / 2, size.height / 2) + point);
}

// The hat comes from the character record; the argument is not read. The old hat is removed first,
// and a hat found in both tables would use its front and back pictures.
void Vivav2D::SetHat(Zaro::Hat) {
    m_hat.Remove();
    const Zaro::Hat hat = GetCharacter().hat;
    const Scena::Vec2 point = Constants::GetHatCoolAttachPoint(hat);
    const auto frontBack = Zaro::g_hatFrontBackSpriteFrames.find(hat);
    const auto backOnly = Zaro::g_hatBackOnlySpriteFrames.find(hat);
    if (frontBack != Zaro::g_hatFrontBackSpriteFrames.end()) {
        AddFrontBackHat(frontBack->second.first, frontBack->second.second, point);
    } else if (backOnly != Zaro::g_hatBackOnlySpriteFrames.end()) {
        AddSingleSpriteHat(backOnly->second, point);
    } else if (static_cast<unsigned>(hat) != 0) {
        // Hat 0 means no hat and passes silently; other numbers without pictures are logged and
        // the character goes bareheaded.
        Warn("Hat " + std::to_string(static_cast<unsigned>(hat)) +
             " has no pictures; drawn without a hat");
    }
    // The explosion's body dummy wears these copies, since the worn sprites are children of the
    // hidden character. They are taken last, so that they match the new hat.
    m_hatCopies = m_hat.Clone();
}

Scena::Vec2 Vivav2D::HalfHatSize() const {
    const Scena::Size size = m_hat.GetContentSize();
    return {size.width / 2, size.height / 2};
}

// Builds the run as parallel tracks: body frames, hat positions and, in some cases, footsteps.
void Vivav2D::BuildRun() {
    const Scena::Vec2 cool = Constants::GetHatCoolAttachPoint(GetCharacter().hat) + HalfHatSize();
    std::vector<Scena::FiniteTimeAction*> track;
    for (const Scena::Vec2& offset : Constants::m_hatRunAttachPoints) {
        // Place takes no time, so the delay after it holds the hat for one body frame. The offsets
        // are relative to the standing position and have to stay in step with the run frames.
        track.push_back(Scena::Place::create(cool + offset));
        track.push_back(Scena::DelayTime::create(kFrame));
    }
    Scena::FiniteTimeAction* hat = m_hat.CreateFiniteTimeAction(Scena::Sequence::create(track));
    Scena::FiniteTimeAction* frames = Frames(Prefixed(Constants::m_runFrames), kFrame);
    // A sprite without a replacer runs silently. With one, a step sounds at the start and another
    // 0.25 s later (12/24 * 0.5).
    if (GetReplacer() != nullptr) {
        Scena::FiniteTimeAction* footsteps = Scena::Sequence::create(
            {Scena::CallFunc::create(
                 [this] { PlayAt(this, Constants::m_footstepSfx, kFootstepVolume); }),
             Scena::DelayTime::create(12.0f / 24.0f * 0.5f), Scena::CallFunc::create([this] {
                 PlayAt(this, Constants::m_footstepSfx, kFootstepVolume);
             })});
        Cache(m_run, Scena::Spawn::create({hat, footsteps, frames}));
    } else {
        Cache(m_run, Scena::Spawn::create({hat, frames}));
    }
}

Scena::FiniteTimeAction* Vivav2D::CreateRunAnimation() {
    if (m_run == nullptr) {
        BuildRun();
    }
    // Callers get a copy, so the cached action is never the one running and can be handed out
    // again.
    return m_run->clone();
}

// Moves the hat through the idle and back. With two offsets a and b the hat goes base, a, b, b and
// then b, b, a, base, so each direction has two places more than there are offsets. The offset
// list must not be empty, because its last entry is read.
void Vivav2D::BuildIdles() {
    const Scena::Vec2 base = Constants::GetHatIdleAttachPoint(GetCharacter().hat) + HalfHatSize();
    const std::vector<Scena::Vec2>& offsets = Constants::m_hatIdleAttachPoints;
    std::vector<Scena::Vec2> forward{base};
    for (const Scena::Vec2& offset : offsets) {
        forward.push_back(base + offset);
    }
    forward.push_back(base + offsets.back());
    std::vector<Scena::Vec2> backward{base + offsets.back()};
    for (auto offset = offsets.rbegin(); offset != offsets.rend(); ++offset) {
        backward.push_back(base + *offset);
    }
    backward.push_back(base);
    const auto track = [](const std::vector<Scena::Vec2>& places) {
        std::vector<Scena::FiniteTimeAction*> steps;
        for (const Scena::Vec2& place : places) {
            steps.push_back(Scena::Place::create(place));
            steps.push_back(Scena::DelayTime::create(kIdleFrame));
        }
        return Scena::Sequence::create(steps);
    };
    Scena::FiniteTimeAction* forwardHat = m_hat.CreateFiniteTimeAction(track(forward));
    Scena::FiniteTimeAction* backwardHat = m_hat.CreateFiniteTimeAction(track(backward));
    // The idle sets differ in their body frames and share the hat's path. Each takes its own
    // clones of the two tracks, because an action keeps its own progress.
    for (std::size_t set = 0; set < m_idles.size(); ++set) {
        Scena::Animate* frames = Frames(Prefixed(Constants::m_idleFrames[set]), kIdleFrame);
        Cache(m_idles[set],
              Scena::Sequence::create({Scena::Spawn::create({frames, forwardHat->clone()}),
                                       Scena::Spawn::create(
                                           {frames->reverse(), backwardHat->clone()})}));
    }
}

Scena::FiniteTimeAction* Vivav2D::CreateIdleAnimation() {
    // Testing the first slot is enough: BuildIdles fills the whole array and DropAnimations
    // empties the whole array.
    if (m_idles[0] == nullptr) {
        BuildIdles();
    }
    // The pick runs from 0 to 2, so m_idles needs at least three entries.
    const int pick = Zavediduver::EasyRandom::RandInt(0, 2);
    return m_idles[static_cast<std::size_t>(pick)]->clone();
}

// Nothing is cached here. The loose pieces are made when the action runs, so they start from the
// place, scale and hat the character has at that moment.
Scena::FiniteTimeAction* Vivav2D::CreateFall0Animation() {
    return Scena::Sequence::create(
        {Scena::Hide::create(), Scena::CallFunc::create([this] { CreateFallSprite(); })});
}

void Vivav2D::CreateFallSprite() {
    Scena::Node* parent = getParent();
    if (parent == nullptr) {
        return;
    }
    const float height = getContentSize().height * getScaleY();
    const int zOrder = KivoZOrderHelper::GetLocalZOrder(*this);
    // Pieces are added to the character's parent, because children of a hidden sprite are not
    // drawn. They therefore copy its scale, including a mirrored x. A missing picture gives null,
    // and the hat or glasses are then left out.
    const auto loose = [&](const std::string& frame, int z) -> Scena::Sprite* {
        Scena::Sprite* sprite = Scena::Sprite::createWithSpriteFrameName(frame);
        if (sprite == nullptr) {
            return nullptr;
        }
        parent->addChild(sprite, z);
        sprite->setScale(getScaleX(), getScaleY());
        return sprite;
    };
    // The loose pieces sink below the floor at Vivav's row, asked when they get there.
    std::shared_ptr<Scena::Node> self = Hold(this);
    Zaro::ZOrderManager* zOrders = &GetZOrderManager();
    // The closure holds the character, whose row is read 0.2 s later, but takes the piece as a
    // bare pointer: the piece runs this action itself, so it exists when the callback comes.
    const auto sinkOrder = [self, zOrders](Scena::Node* piece) {
        return Scena::Sequence::create(
            {Scena::DelayTime::create(0.2f), Scena::CallFunc::create([self, zOrders, piece] {
                 KivoZOrderHelper::SetLocalZOrder(
                     *piece, zOrders->GetFloorBaseZOrderFromPosY(self->getPositionY()) + 100);
             })});
    };
    // The hat and the glasses share this last part: in 0.35 s a piece turns, shrinks to nothing,
    // fades and drops 125, slowly at first and then faster.
    const auto sink = [](float turn) {
        return Scena::Spawn::create(
            {Scena::EaseIn::create(Scena::RotateBy::create(0.35f, turn), 3),
             Scena::EaseIn::create(Scena::ScaleTo::create(0.35f, 0.0f), 3),
             Scena::EaseIn::create(Scena::FadeTo::create(0.35f, 0), 3),
             Scena::EaseIn::create(Scena::MoveBy::create(0.35f, Scena::Vec2(0, -125)), 3)});
    };

    Scena::Sprite* body = loose(Prefixed(Constants::m_fallFrames).front(), zOrder);
    if (body == nullptr) {
        return;
    }
    // The body is placed by its centre but the character by its feet. With a scaled height of 100
    // and the anchor at 0.05, the body goes 45 above the character's position.
    body->setPosition(getPosition() +
                      Scena::Vec2(0, height * 0.5f - height * getAnchorPoint().y));
    if (!m_hat.IsEmpty()) {
        Scena::Sprite* worn = m_hat.GetSprites().front();
        if (Scena::Sprite* hat = loose(worn->getSpriteFrame()->getName(), zOrder + 1)) {
            // The worn hat's position is in the character's coordinates; going through world space
            // turns it into the parent's, so the loose hat starts where the worn one was.
            hat->setPosition(parent->convertToNodeSpace(convertToWorldSpace(worn->getPosition())));
            hat->runAction(Scena::Sequence::create(
                {Scena::Spawn::create({Scena::MoveBy::create(0.15f, Scena::Vec2(0, 40)),
                                       Scena::RotateBy::create(0.15f, 30)}),
                 sink(270), Scena::RemoveSelf::create()}));
            // Runs beside the movement. The hat rises for 0.15 s, so its order changes 0.05 s
            // after it starts to sink, well before it is removed at 0.5 s.
            hat->runAction(sinkOrder(hat));
        }
    }
    if (Scena::Sprite* glasses = loose(m_prefix + "vivav_giblet_sunglasses.png", zOrder)) {
        glasses->setPosition(body->getPosition() + Scena::Vec2(10, 10));
        glasses->runAction(Scena::Sequence::create(
            {Scena::Spawn::create({Scena::MoveBy::create(0.1f, Scena::Vec2(0, 30)),
                                   Scena::RotateBy::create(0.1f, -30)}),
             sink(270), Scena::RemoveSelf::create()}));
        glasses->runAction(sinkOrder(glasses));
    }
    Scena::Animate* frames = Frames(Prefixed(Constants::m_fallFrames), kIdleFrame);
    // The parts of the Spawn run together, and RemoveSelf waits for the longest of them. The body
    // therefore goes only after its three rounds of frames and its 0.35 s drop are both over.
    body->runAction(Scena::Sequence::create(
        {Scena::Spawn::create(
             {sinkOrder(body), Scena::Repeat::create(frames, 3),
              Scena::Sequence::create({Scena::DelayTime::create(0.15f),
                                       Scena::CallFunc::create([self] {
                                           // The cast holds because self was made from this
                                           // Vivav2D. The sound plays at the character, which the
                                           // closure keeps alive even if it has left the scene.
                                           auto* vivav = static_cast<Vivav2D*>(self.get());
                                           vivav->PlayRandom(Constants::m_fallSfxClips);
                                       })}),
              Scena::EaseIn::create(Scena::RotateBy::create(0.35f, -270), 3),
              Scena::EaseIn::create(Scena::ScaleTo::create(0.35f, 0.0f), 3),
              Scena::EaseIn::create(Scena::FadeTo::create(0.35f, 0), 3),
              Scena::EaseIn::create(Scena::MoveBy::create(0.35f, Scena::Vec2(0, -125)), 3)}),
         Scena::RemoveSelf::create()}));
}

// Makes a new container with the body dummy, the loose parts and a hat part, without putting it
// into the scene; AddExplodeSprite does that when a death plays.
void Vivav2D::CreateExplodeSprite() {
    if (m_explosion != nullptr) {
        m_explosion->removeFromParent();
        m_explosion->release();
    }
    m_explosion = Scena::Node::create();
    m_explosion->retain();
    m_bodyDummy = ResetableSprite::create();
    // The body stands on its feet where Vivav stood.
    m_bodyDummy->setAnchorPoint(getAnchorPoint());
    m_explosion->addChild(m_bodyDummy);
    for (const std::string& name : Constants::m_bodyParts) {
        if (Scena::Sprite* part = Scena::Sprite::createWithSpriteFrameName(m_prefix + name)) {
            // Parts are children of the container and not of the dummy, so the dummy can be hidden
            // while they are shown. The dummy only lists them, for Reset and for AddExplodeSprite.
            // Parts without a picture are skipped.
            m_explosion->addChild(part);
            m_bodyDummy->AddPart(part);
        }
    }
    if (!m_hat.IsEmpty()) {
        if (Scena::Sprite* part =
                Scena::Sprite::createWithSpriteFrame(m_hat.GetSprites().front()->getSpriteFrame())) {
            m_explosion->addChild(part);
            m_bodyDummy->AddPart(part);
        }
    }
    m_bodyDummy->Reset();
    CharacterAnimHelper::AddHatToSprite(m_hatCopies, m_bodyDummy,
                                        Constants::GetHatCoolAttachPoint(GetCharacter().hat));
}

// Puts the container where the character is now, with its order and scale. It shows the whole body
// and hides the loose parts, which is the starting picture of a spiked death; the explode
// animation hides the body again at once.
void Vivav2D::AddExplodeSprite() {
    Scena::Node* parent = getParent();
    if (m_explosion == nullptr || parent == nullptr) {
        return;
    }
    // The container may still lie in the map from an earlier death, and a node can have only one
    // parent.
    m_explosion->removeFromParent();
    parent->addChild(m_explosion);
    m_bodyDummy->setVisible(true);
    m_explosion->setPosition3D(getPosition3D());
    KivoZOrderHelper::SetLocalZOrder(*m_explosion, KivoZOrderHelper::GetLocalZOrder(*this));
    m_explosion->setScale(getScaleX(), getScaleY());
    for (Scena::Sprite* part : m_bodyDummy->GetParts()) {
        part->setVisible(false);
    }
}

// The death frame is made for the dummy, so the container has to be built before it. The action
// then hides the character, places the container and plays the sound before the death action
// starts.
void Vivav2D::BuildExplode() {
    CreateExplodeSprite();
    m_deathFrame = std::make_unique<DeathExplodeFrame2D>(m_bodyDummy);
    Cache(m_explode, Scena::Sequence::create({Scena::Hide::create(), Scena::CallFunc::create([this] {
                                                  AddExplodeSprite();
                                                  // Release may have cleared the dummy while a copy of
                                                  // this action was still running.
                                                  if (m_bodyDummy != nullptr) {
                                                      m_bodyDummy->setVisible(false);
                                                  }
                                                  PlayRandom(Constants::m_explodeSfxClips);
                                              }),
                                              m_deathFrame->CreateDeathAction()}));
}

Scena::FiniteTimeAction* Vivav2D::CreateExplodeAnimation() {
    if (m_explode == nullptr) {
        BuildExplode();
    }
    return m_explode->clone();
}

// Plays the spiked frames once with the hat following them, then repeats the kicking frames three
// times. The hat is a parameter because the same movement serves the worn hat and the copies on
// the body dummy.
Scena::FiniteTimeAction*
Vivav2D::CreateButtHoldLegKicks(const CharacterAnimHelper::HatSprites& hat) {
    std::vector<Scena::FiniteTimeAction*> steps;
    if (!hat.IsEmpty()) {
        for (const auto& [position, angle] :
             Constants::GetHatSpikeAttachPoints(GetCharacter().hat, hat.GetContentSize())) {
            // The turn takes no time, so the hat jumps to each place and angle and holds it for
            // one frame.
            steps.push_back(Scena::Spawn::create(
                {Scena::Place::create(position), Scena::RotateTo::create(0.0f, angle)}));
            steps.push_back(Scena::DelayTime::create(kFrame));
        }
    }
    // Without a hat or without places for it, a delay of no length fills the hat's part of the
    // Spawn.
    Scena::FiniteTimeAction* hatAction = steps.empty()
                                             ? Scena::DelayTime::create(0.0f)
                                             : hat.CreateFiniteTimeAction(Scena::Sequence::create(steps));
    return Scena::Sequence::create(
        {Scena::Spawn::create({Frames(Prefixed(Constants::m_spikedFrames), kFrame), hatAction}),
         Scena::Repeat::create(Frames(Prefixed(Constants::m_spikedLoopFrames), kFrame), 3)});
}

Scena::FiniteTimeAction* Vivav2D::CreateButtHoldLegKicks() { return CreateButtHoldLegKicks(m_hat); }

// Needs the container, the dummy and the death frame, all of which BuildExplode makes, so it runs
// first when either the container or the explode action is absent.
void Vivav2D::BuildSpiked() {
    if (m_explosion == nullptr || m_explode == nullptr) {
        BuildExplode();
    }
    // The body shoots up 75 in 0.1 s, then bobs three times, 10 down and 10 up, in 0.13 s each.
    // The bounce lasts 0.49 s and ends 75 above its start.
    Scena::FiniteTimeAction* bounce = Scena::Sequence::create(
        {Scena::EaseOut::create(Scena::MoveBy::create(0.1f, Scena::Vec2(0, 75)), 3),
         Scena::Repeat::create(
             Scena::Sequence::create(
                 {Scena::EaseOut::create(Scena::MoveBy::create(0.065f, Scena::Vec2(0, -10)), 3),
                  Scena::EaseIn::create(Scena::MoveBy::create(0.065f, Scena::Vec2(0, 10)), 3)}),
             3)});
    // The hidden character runs the whole sequence, while the targeted actions move other nodes:
    // the kicks play on the dummy and the bounce lifts the container with all its parts.
    // AddExplodeSprite comes before them so that both are in the scene.
    Cache(m_spiked,
          Scena::Sequence::create(
              {Scena::Hide::create(), Scena::CallFunc::create([this] { AddExplodeSprite(); }),
               Scena::Spawn::create(
                   {Scena::CallFunc::create([this] { PlayRandom(Constants::m_spikeSfxClips); }),
                    Scena::TargetedAction::create(m_bodyDummy, CreateButtHoldLegKicks(m_hatCopies)),
                    Scena::TargetedAction::create(m_explosion, bounce)}),
               Scena::CallFunc::create([this] {
                   if (m_bodyDummy != nullptr) {
                       // From here the loose parts take over from the whole body.
                       m_bodyDummy->setVisible(false);
                   }
                   PlayRandom(Constants::m_explodeSfxClips);
               }),
               m_deathFrame->CreateDeathAction()}));
}

Scena::FiniteTimeAction* Vivav2D::CreateSpikedAnimation() {
    if (m_spiked == nullptr) {
        BuildSpiked();
    }
    return m_spiked->clone();
}

// The label is made when the action runs, so each run gets a new one. It fades in over 0.2 s while
// rising for 0.9 s, fades out in 0.1 s and then removes itself, one second in all.
Scena::FiniteTimeAction* Vivav2D::CreateTextAnim(const std::string& text) {
    return Scena::Sequence::create({Scena::CallFunc::create([this, text] {
        Scena::Label* label = Scena::Label::createWithTTF(text, "fonts/riffic.ttf", 40);
        addChild(label);
        label->setPosition(getContentSize().width / 2, getContentSize().height / 2);
        label->setOpacity(0);
        label->setRotation(5);
        label->setTextColor(Scena::Color4B{143, 94, 53, 255});
        label->runAction(Scena::Sequence::create(
            {Scena::Spawn::create(
                 {Scena::FadeIn::create(0.2f),
                  Scena::EaseOut::create(
                      Scena::MoveBy::create(
                          0.9f, Scena::Vec2(0, getContentSize().height * 0.5f + 20)),
                      3)}),
             Scena::FadeOut::create(0.1f), Scena::RemoveSelf::create()}));
    })});
}

Scena::FiniteTimeAction* Vivav2D::CreateSugarRushAnimation() {
    if (m_sugarRush == nullptr) {
        // The text depends on neither colour nor hat, but DropAnimations empties this slot with
        // the others and it is simply built again.
        Cache(m_sugarRush, CreateTextAnim("SUGAR RUSH!"));
    }
    return m_sugarRush->clone();
}

// Sparks start over the body, which flashes through three frames five times, 15/24 or 0.625 s,
// before the explosion follows. The explode action must exist first because a clone of it becomes
// the last step.
void Vivav2D::BuildZap() {
    if (m_explode == nullptr) {
        BuildExplode();
    }
    // The two flash frames are shared by every costume.
    const std::vector<std::string> frames{m_prefix + Constants::m_zappedFrames[0],
                                          Constants::m_zappedFrames[1],
                                          Constants::m_zappedFrames[2]};
    Cache(m_zap,
          Scena::Sequence::create(
              {Scena::CallFunc::create([this] {
                   Scena::Sprite* sparks =
                       Scena::Sprite::createWithSpriteFrameName(Constants::m_sparksFrames[0]);
                   // Without the sparks picture only the sparks are left out; the flashing and the
                   // explosion still play.
                   if (sparks == nullptr) {
                       return;
                   }
                   addChild(sparks);
                   sparks->setPosition(getContentSize().width / 2, getContentSize().height / 2);
                   sparks->runAction(Scena::Sequence::create(
                       {Scena::Repeat::create(Frames(Constants::m_sparksFrames, kFrame), 6),
                        Scena::RemoveSelf::create()}));
               }),
               Scena::Repeat::create(Frames(frames, kFrame), 5), m_explode->clone()}));
}

Scena::FiniteTimeAction* Vivav2D::CreateZapAnimation() {
    if (m_zap == nullptr) {
        BuildZap();
    }
    return m_zap;
}

// Not cached: the prefix and hat are read when the action runs, so it shows the look of that
// moment.
Scena::FiniteTimeAction* Vivav2D::CreateWinAnimation() {
    return Scena::CallFunc::create([this] {
        setSpriteFrame(m_prefix + Constants::m_coolFrame);
        // The run and idle tracks move the hat, so it is put back to the place that fits the
        // standing frame.
        m_hat.SetPosition(HalfHatSize() + Constants::GetHatCoolAttachPoint(GetCharacter().hat));
    });
}
