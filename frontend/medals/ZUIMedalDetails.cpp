/*
 * Lays out one floor's records as medal chunks with a title above them. `create` only stores the
 * floor and status; one of the two Init methods must follow to build the content. Each creates the
 * title, then the chunks, and places the title last because its height depends on where the chunks
 * ended up.
 */
#include "frontend/medals/ZUIMedalDetails.h"

#include "core/session/progression/LevelStatus.h"
#include "core/session/scores/MedalHelper.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "frontend/medals/ZUIMedalHelper.h"

#include <algorithm>

namespace {

const char* const kFont = "fonts/riffic.ttf";
constexpr float kTitleSize = 100.0f;
constexpr float kChunkTextSize = 64.0f;
constexpr float kChunkGap = 20.0f;
constexpr float kGap = 100.0f;

} // namespace

ZUIMedalDetails* ZUIMedalDetails::create(uint32_t floor, const Zaro::LevelStatus* status) {
    return Scena::createObject<ZUIMedalDetails>(floor, status);
}

bool ZUIMedalDetails::init(uint32_t floor, const Zaro::LevelStatus* status) {
    m_floor = floor;
    m_status = status;
    // The Init methods read the status unchecked, so a null one has to fail here.
    return status != nullptr && Node::init();
}

void ZUIMedalDetails::AddTitle() {
    // Floor 0 gives "(Lobby)" and floor 3 gives "(Floor 3)", on a second line under the heading.
    const std::string floorName =
        m_floor == 0 ? "(Lobby)" : "(Floor " + std::to_string(m_floor) + ")";
    m_title = Scena::Label::createWithTTF("YOUR RECORDS\n" + floorName, kFont, kTitleSize);
    if (m_title == nullptr) {
        return;
    }
    m_title->setHorizontalAlignment(Scena::TextHAlignment::Center);
    // Added but not placed: the Init methods set its position.
    addChild(m_title);
}

Scena::Node* ZUIMedalDetails::CreateMedalChunk(Scena::Node* medal, const std::string& text) {
    Scena::Node* chunk = Scena::Node::create();
    Scena::Label* label = Scena::Label::createWithTTF(text, kFont, kChunkTextSize);
    // With no medal or no label the chunk comes back empty and without a size, so one missing
    // picture does not stop the rest of the popup.
    if (chunk == nullptr || label == nullptr || medal == nullptr) {
        return chunk;
    }
    chunk->addChild(medal);
    chunk->addChild(label);
    const Scena::Size& medalSize = medal->getContentSize();
    const Scena::Size& labelSize = label->getContentSize();
    // As wide as the wider part. A label of 200 by 64 under a medal of 300 by 320 gives 300 by
    // 404: the label's centre is at 32, the medal's at 32 + 32 + 160 + 20 = 244, and its top at
    // 404.
    chunk->setContentSize({std::max(labelSize.width, medalSize.width),
                           labelSize.height + medalSize.height + kChunkGap});
    chunk->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(chunk->getContentSize().width / 2.0f, labelSize.height / 2.0f);
    medal->setPosition(
        label->getPosition() +
        Scena::Vec2(0.0f, labelSize.height / 2.0f + medalSize.height / 2.0f + kChunkGap));
    return chunk;
}

void ZUIMedalDetails::InitSingleMedal() {
    AddTitle();
    Scena::Node* chunk =
        CreateMedalChunk(ZUIMedalHelper::CreateDeathMedal(m_floor, m_status->bestDeathCount),
                         Zaro::MedalHelper::GetDeathCountString(m_status->bestDeathCount));
    if (chunk == nullptr || m_title == nullptr) {
        return;
    }
    addChild(chunk);
    const Scena::Size& size = chunk->getContentSize();
    chunk->setPosition(size.width / 2.0f, size.height / 2.0f);
    m_title->setPosition(
        chunk->getPosition() +
        Scena::Vec2(0.0f, size.height / 2.0f + m_title->getContentSize().height / 2.0f + kGap));
    // The size counts the chunk alone, so centring the node centres the medal and its text while
    // the title rises above the box.
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
}

void ZUIMedalDetails::InitMultiMedal() {
    AddTitle();
    Scena::Node* timer =
        CreateMedalChunk(ZUIMedalHelper::CreateTimerMedal(m_floor, m_status->bestTime),
                         Zaro::MedalHelper::GetTimerString(m_status->bestTime));
    Scena::Node* death =
        CreateMedalChunk(ZUIMedalHelper::CreateDeathMedal(m_floor, m_status->bestDeathCount),
                         Zaro::MedalHelper::GetDeathCountString(m_status->bestDeathCount));
    Scena::Node* timeAttack =
        CreateMedalChunk(ZUIMedalHelper::CreateTimeAttackMedal(m_status->timeAttackPassed),
                         m_status->timeAttackPassed ? "Passed!" : "-");
    // Checked before any chunk is added, so the row appears whole or not at all.
    if (timer == nullptr || death == nullptr || timeAttack == nullptr || m_title == nullptr) {
        return;
    }
    addChild(timer);
    addChild(death);
    addChild(timeAttack);
    const Scena::Size& t = timer->getContentSize();
    const Scena::Size& d = death->getContentSize();
    const Scena::Size& a = timeAttack->getContentSize();
    // Left to right: time attack, the death count raised a little, the timer.
    timeAttack->setPosition(a.width / 2.0f, a.height / 2.0f);
    // Each centre is the previous one plus both half widths and the gap. Three chunks 300 wide
    // stand at 150, 550 and 950.
    death->setPosition(timeAttack->getPositionX() + a.width / 2.0f + d.width / 2.0f + kGap,
                       d.height / 2.0f + kGap);
    timer->setPosition(death->getPositionX() + d.width / 2.0f + t.width / 2.0f + kGap,
                       t.height / 2.0f);
    m_title->setPosition(
        death->getPosition() +
        Scena::Vec2(0.0f, d.height / 2.0f + m_title->getContentSize().height / 2.0f + kGap));
    // For those widths 900 + 200 = 1100, the timer's right edge. The death count's raise is part
    // of its height here; the title is again left out.
    setContentSize({t.width + d.width + a.width + 2.0f * kGap,
                    std::max({t.height, d.height + kGap, a.height})});
    setAnchorPoint({0.5f, 0.5f});
}
