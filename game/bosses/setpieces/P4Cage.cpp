/*
 * Assembles a cage from sprite pieces around its floor, then scatters animals inside it. Creation
 * picks frame names by type, lays out bars, ledge and roof relative to the floor sprite, and
 * shifts the lot so that the floor's lower-left corner becomes the origin. SetAnimals reads the
 * shifted floor position, so it needs a successful init first. Fixed z orders keep the animals
 * over the floor and behind the bars.
 */
#include "game/bosses/setpieces/P4Cage.h"

#include "engine/nodes/Sprite.h"
#include "foundation/utilities/EasyRandom.h"
#include "game/bosses/setpieces/P4AnimatedSprite.h"

#include <cmath>
#include <map>

namespace {

using Zavediduver::EasyRandom;

Scena::Vec2 HalfOf(const Scena::Size& size) { return {size.width * 0.5f, size.height * 0.5f}; }

} // namespace

P4Cage* P4Cage::create(Type type) { return Scena::createObject<P4Cage>(type); }

void P4Cage::InitFrameNames() {
    if (m_type == Small) {
        m_topFrame = "cage_small_top.png";
        m_bottomFrame = "cage_small_bottom.png";
        m_ledgeFrame = "cage_small_bottom_ledge.png";
        m_barFrame = "cage_small_bar.png";
        m_barCount = 4;
    } else if (m_type == Big) {
        m_topFrame = "cage_big_top.png";
        m_bottomFrame = "cage_big_bottom.png";
        m_ledgeFrame = "cage_big_bottom_ledge.png";
        m_barFrame = "cage_large_bar.png";
        m_barCount = 5;
    }
}

bool P4Cage::init(Type type) {
    m_type = type;
    if (!Node::init()) {
        return false;
    }
    InitFrameNames();
    // InitFrameNames leaves the names empty for a type that is neither Small nor Big, and this
    // turns that into a failed init.
    if (m_bottomFrame.empty()) {
        return false;
    }
    m_bottom = Scena::Sprite::createWithSpriteFrameName(m_bottomFrame);
    if (m_bottom == nullptr) {
        return false;
    }
    addChild(m_bottom, 0);
    const Scena::Size bottom = m_bottom->getContentSize();
    const Scena::Vec2 b = m_bottom->getPosition();
    // Spreads the bars evenly from 15 pixels inside the floor's left edge. For a small floor 348
    // wide the step is (348 - 30 - 18) / 3 = 100, which puts the bars' left edges at 15, 115, 215
    // and 315. The step divides by the count less one, so a cage needs at least two bars.
    const float inset = m_type == Small ? 18.0f : 20.0f;
    for (int i = 0; i < m_barCount; ++i) {
        Scena::Sprite* bar = Scena::Sprite::createWithSpriteFrameName(m_barFrame);
        if (bar == nullptr) {
            return false;
        }
        bar->setFlippedX(EasyRandom::RandInt(0, 1) == 1);
        bar->setFlippedY(EasyRandom::RandInt(0, 1) == 1);
        addChild(bar, 2);
        const Scena::Size size = bar->getContentSize();
        bar->setPosition(b.x - bottom.width * 0.5f + 15.0f +
                             float(i) * (bottom.width - 30.0f - inset) / float(m_barCount - 1) +
                             size.width * 0.5f,
                         b.y - bottom.height * 0.5f + 5.0f + size.height * 0.5f);
    }
    Scena::Sprite* ledge = Scena::Sprite::createWithSpriteFrameName(m_ledgeFrame);
    Scena::Sprite* top = Scena::Sprite::createWithSpriteFrameName(m_topFrame);
    if (ledge == nullptr || top == nullptr) {
        return false;
    }
    const Scena::Vec2 ledgeOffset = m_type == Small ? Scena::Vec2(2.066f, 2.034f) : Scena::Vec2(1.564f, 1.52f);
    addChild(ledge, 3);
    ledge->setPosition(b + ledgeOffset + HalfOf(ledge->getContentSize()) - HalfOf(bottom));
    addChild(top, 4);
    top->setPosition(b + Scena::Vec2(0.0f, bottom.height * 0.5f + top->getContentSize().height * 0.5f - 10.0f));

    const Scena::Vec2 upperRight = top->getPosition() + HalfOf(top->getContentSize());
    const Scena::Vec2 lowerLeft = b - HalfOf(bottom);
    setContentSize({upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y});
    setAnchorPoint({0.5f, 0.5f});
    // Until here the layout is centred on the floor. The floor sprite is a child too and moves
    // along, which is why SetAnimals must read its position afresh.
    for (Scena::Node* child : getChildren()) {
        child->setPosition(child->getPosition() + HalfOf(bottom));
    }
    return true;
}

void P4Cage::SetAnimals(const std::vector<P4AnimatedSprite*>& animals) {
    const Scena::Vec2 b = m_bottom->getPosition();
    const Scena::Vec2 half = HalfOf(m_bottom->getContentSize());
    const float left = b.x - half.x + 50.0f;
    const float right = b.x + half.x - 30.0f;
    const float span = right - left;
    const std::size_t n = animals.size();
    // Gives each animal a slot along the floor: with a span of 200, three stand at left, left +
    // 100 and left + 200, while a lone one gets no step and is centred at left + 100.
    const float step = n >= 2 ? span / float(n - 1) : 0.0f;
    const float centring = n < 2 ? span * 0.5f : 0.0f;
    const float floor = b.y - half.y;
    const float ceiling = (b.y - 50.0f + half.y) * 0.55f;

    // By depth; equal depths keep their order, and the walk below takes the last one first.
    std::multimap<float, P4AnimatedSprite*> byDepth;
    for (std::size_t i = 0; i < n; ++i) {
        P4AnimatedSprite* animal = animals[i];
        // A null entry still uses up its slot, so a gap stays where it would have stood.
        if (animal == nullptr) {
            continue;
        }
        const float jitter = EasyRandom::RandFloat(-15.0f, 15.0f);
        const float y = EasyRandom::RandFloat(floor, ceiling);
        animal->setPosition(centring + left + step * float(i) + jitter,
                            y + animal->getContentSize().height * 0.5f);
        if (EasyRandom::RandInt(0, 1) == 0) {
            animal->setScaleX(-std::fabs(animal->getScaleX()));
        }
        animal->setLocalZOrder(1);
        byDepth.emplace(y, animal);
        animal->PlayLoopAnimationGeneric();
    }
    // Farthest first, so nearer animals are drawn over them.
    for (auto it = byDepth.rbegin(); it != byDepth.rend(); ++it) {
        addChild(it->second, 1);
    }
}
