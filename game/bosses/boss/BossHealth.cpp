/*
 * Keeps a column of blocks in step with a health value and animates the difference. init builds a
 * grow and a shrink action as templates; SetHealth compares the wanted count with m_blocks and
 * runs clones of them on the blocks it adds or drops. m_blocks lists the blocks that still count,
 * while a dropped block stays a child of the bar until its shrinking ends.
 */
#include "game/bosses/boss/BossHealth.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "foundation/utilities/EasyRandom.h"

using namespace Scena;

BossHealth* BossHealth::create() { return createObject<BossHealth>(); }

bool BossHealth::init() {
    if (!Node::init()) {
        return false;
    }
    // The bar is shown by a call rather than an action targeted at it: a held action that
    // targets the bar would keep the bar alive for ever.
    m_pop = Sequence::create({CallFunc::create([this] { setVisible(true); }),
                              ScaleTo::create(0.1f, 1.2f), ScaleTo::create(0.1f, 1.0f)});
    // A bar whose last block goes hides itself; a block added meanwhile keeps it shown.
    m_remove = Sequence::create({ScaleTo::create(0.1f, 1.2f), ScaleTo::create(0.1f, 0.0f),
                                 CallFunc::create([this] {
                                     if (m_blocks.empty()) {
                                         setVisible(false);
                                     }
                                 }),
                                 RemoveSelf::create()});
    if (m_pop == nullptr || m_remove == nullptr) {
        return false;
    }
    // The templates are cloned long after init returns, so the bar holds its own reference to
    // them.
    m_pop->retain();
    m_remove->retain();
    Label* caption = Label::createWithTTF("PARTy Room:", "fonts/riffic.ttf", 32.0f);
    if (caption == nullptr) {
        return false;
    }
    caption->setScale(0.5f);
    addChild(caption);
    caption->setTextColor(Color4B{255, 0, 0, 255});
    caption->enableOutline(Color4B{255, 255, 255, 255}, 3);
    // The content height leaves out the scale, hence the 0.5 again: a height of 40 gives 40 * 0.5
    // / 2 + 15 = 25, so a centred caption ends 15 above the origin.
    caption->setPositionY(caption->getContentSize().height * 0.5f / 2.0f + 15.0f);
    return true;
}

BossHealth::~BossHealth() {
    if (m_pop != nullptr) {
        m_pop->release();
    }
    if (m_remove != nullptr) {
        m_remove->release();
    }
}

DrawNode* BossHealth::CreateHealthBlock() {
    DrawNode* block = DrawNode::create(2.0f);
    std::vector<Vec2> corners = {Vec2(-22.5f, -7.5f), Vec2(-22.5f, 7.5f), Vec2(22.5f, 7.5f),
                                 Vec2(22.5f, -7.5f)};
    for (Vec2& corner : corners) {
        corner.x += Zavediduver::EasyRandom::RandFloat(-1.5f, 1.5f);
        corner.y += Zavediduver::EasyRandom::RandFloat(-1.5f, 1.5f);
    }
    block->drawPolygon(corners, Color4F{1, 0, 0, 1}, 2.0f, Color4F{1, 1, 1, 1});
    return block;
}

void BossHealth::SetHealth(unsigned int n) {
    const std::size_t target = n;
    // A dropped block leaves the list before its animation starts, so the count is right at once:
    // with 3 blocks and n = 1 two of them shrink together.
    while (m_blocks.size() > target) {
        DrawNode* block = m_blocks.back();
        m_blocks.pop_back();
        block->runAction(m_remove->clone());
    }
    // Adds a single block, so going from 1 to 3 takes two calls. The first block stays at the
    // origin.
    if (m_blocks.size() < target) {
        DrawNode* block = CreateHealthBlock();
        addChild(block);
        if (!m_blocks.empty()) {
            const DrawNode* last = m_blocks.back();
            block->setPosition(last->getPositionX(),
                               last->getPositionY() - (block->getContentSize().height + 20.0f));
        }
        block->runAction(m_pop->clone());
        m_blocks.push_back(block);
    }
}
