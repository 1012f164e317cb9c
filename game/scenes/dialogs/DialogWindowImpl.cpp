/*
 * Draws a dialogue as a speech bubble on the host sprite and feeds taps to the base window.
 * AddLines builds the labels, opens the box, draws the bubble and then places the tapper and sizes
 * the host from it; Update keeps the pointer aimed at the speaker. DoRemoveDialog takes it all
 * down and clears m_open, so the next AddLines opens afresh. The fields are plain pointers to
 * nodes in the host's tree and are set to null when their node is removed or left to remove
 * itself.
 */
#include "game/scenes/dialogs/DialogWindowImpl.h"

#include "app/AudioEngineEx.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Director.h"
#include "foundation/utilities/EasyRandom.h"
#include "game/scenes/dialogs/DialogTapper.h"
#include "game/scenes/dialogs/LabelEx.h"
#include "game/scenes/nodes/KivoNode1Mediator.h"

#include <algorithm>
#include <cmath>

using namespace Scena;

namespace {

constexpr const char* kPressSound = "sound/voice/dialog_press.mp3";
constexpr const char* kShowSound = "sound/voice/show_dialog.mp3";
constexpr float kOpenSeconds = 0.15f;

const Color4F kBoxWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Color4F kBoxBlack{0.0f, 0.0f, 0.0f, 1.0f};
const Color4F kTab{30.0f / 255.0f, 18.0f / 255.0f, 12.0f / 255.0f, 1.0f};

float Jitter(float most) {
    return Zavediduver::EasyRandom::RandFloat(0.0f, most);
}

// Each corner moves outwards, x then y drawn corner by corner: bottom-left left and down,
// top-left left and up, top-right right and up, bottom-right right and down.
void JitterOutwards(std::vector<Vec2>& corners, float most) {
    static constexpr float kSigns[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    // The bound of 4 keeps the index within kSigns, whose rows match the corner order.
    for (std::size_t i = 0; i < corners.size() && i < 4; ++i) {
        const float dx = Jitter(most);
        const float dy = Jitter(most);
        corners[i].x += kSigns[i][0] * dx;
        corners[i].y += kSigns[i][1] * dy;
    }
}

// Projects p onto the line through a and b and clamps the result to the segment. From (0,0) to
// (10,0), p = (4,3) gives t = 0.4 and the point (4,0), while p = (14,3) gives t = 1.4, clamped to
// the end (10,0).
Vec2 ClosestOnSegment(const Vec2& a, const Vec2& b, const Vec2& p) {
    const Vec2 edge(b.x - a.x, b.y - a.y);
    // This is the squared length; it is 0 when both ends coincide, and the result is then a
    // itself.
    const float length = edge.x * edge.x + edge.y * edge.y;
    float t = length == 0.0f ? 0.0f : (edge.x * (p.x - a.x) + edge.y * (p.y - a.y)) / length;
    t = std::clamp(t, 0.0f, 1.0f);
    return Vec2(a.x + edge.x * t, a.y + edge.y * t);
}

} // namespace

DialogWindowImpl::DialogWindowImpl(KivoNode1Mediator& mediator, const Dialogs& dialogs,
                                   Zaro::DialogTracker& tracker)
    : DialogWindow(mediator, dialogs, tracker), m_dialogs(dialogs), m_host(mediator.GetSprite()) {
    AudioEngineEx::Preload(kPressSound);
    AudioEngineEx::Preload(kShowSound);
    SetInputOffset(GeometryLib::Point(
        -32, static_cast<int32_t>(std::trunc(-0.5f * m_host->getContentSize().height))));
}

// Gives null when the shown number has no entry, which callers have to check.
const Zaro::DialogEntry* DialogWindowImpl::ShownEntry() const {
    const auto found = m_dialogs.find(GetShownDialogNumber());
    return found == m_dialogs.end() ? nullptr : &found->second;
}

Zaro::Inputable::Answer DialogWindowImpl::InputAt(const GeometryLib::FPoint& point) {
    Vec2 local(point.x, point.y);
    // The point is moved into the space of the host's parent; a host without a parent gets it
    // unchanged.
    if (Node* parent = m_host->getParent()) {
        local = parent->convertToNodeSpace(local);
    }
    if (m_open) {
        // FitHost changes the host's height with each dialogue, so the offset is worked out anew
        // before the base class sees the point. A height of 130 gives -65 + 20 = -45.
        SetInputOffset(GeometryLib::Point(
            -24, static_cast<int32_t>(std::trunc(-0.5f * m_host->getContentSize().height + 20))));
    }
    const Answer answer = DialogWindow::InputAt(GeometryLib::FPoint(local.x, local.y));
    if (answer.second != kNotClaimed) {
        AudioEngineEx::Get().PlayEffect(kPressSound, 1.0f, 1.0f);
    }
    return answer;
}

void DialogWindowImpl::Update() {
    DialogWindow::Update();
    // m_speaker is null unless CreatePointer matched the shown entry to a node, and
    // UpdateDialogPointer dereferences it without a check of its own.
    if (m_speaker != nullptr && IsDialogPlaying()) {
        UpdateDialogPointer();
    }
}

void DialogWindowImpl::AddLines(const std::vector<const std::string*>& lines) {
    // The tapper is made once per opening and stays hidden until MoveTapper has a bubble to place
    // it against.
    if (!m_open) {
        m_tapper = DialogTapper::create();
        if (m_tapper != nullptr) {
            m_tapper->setVisible(false);
            m_host->addChild(m_tapper);
        }
    }
    AddLinesAsLabels(lines);
    // The lines are linked before the first one is started below, which is the only line started
    // here.
    SetNextTexts();
    ShowDialogBox();
    if (!m_lines.empty()) {
        m_lines.front()->RunShowAction();
    }
    // A cleared flag keeps the present bubble for this one call; it is set again right after, so
    // the next AddLines redraws.
    if (IsNewBox()) {
        CreateTextBackground();
    }
    SetNewBox(true);
    // Both this and FitHost read the bubble's size, so they come after it has been drawn.
    MoveTapper();
    FitHost();
}

void DialogWindowImpl::AddLinesAsLabels(const std::vector<const std::string*>& lines) {
    // The old lines must leave m_lines first, or the new ones would be stacked beneath them.
    if (!m_lines.empty()) {
        ClearTexts();
    }
    for (const std::string* line : lines) {
        LabelEx* label = LabelEx::createWithTTF(*line, "fonts/boogaloo.ttf", 36, Size(),
                                                TextHAlignment::Left, TextVAlignment::Top);
        if (label == nullptr) {
            continue;
        }
        label->setScale(0.6f);
        label->setAdditionalKerning(2.0f);
        label->setTextColor(Color4B{0, 0, 0, 255});
        // Taken after setScale, so the layout works with the displayed size.
        const Rect box = label->getBoundingBox();
        float y = 0.0f;
        if (!m_lines.empty()) {
            const LabelEx* previous = m_lines.back();
            y = previous->getPositionY() - 0.5f * previous->getBoundingBox().size.height -
                previous->getLineSpacing() - 0.5f * box.size.height;
        }
        // Adding half the width puts each line's left edge at x = 10, whatever its length.
        label->setPosition(0.5f * box.size.width + 10.0f, y);
        label->Hide();
        m_host->addChild(label);
        m_lines.push_back(label);
    }
}

void DialogWindowImpl::SetNextTexts() {
    // Written as k + 1 < size because size - 1 would wrap around on an empty list; the last line
    // gets no successor.
    for (std::size_t k = 0; k + 1 < m_lines.size(); ++k) {
        m_lines[k]->SetNextString(m_lines[k + 1]);
    }
}

void DialogWindowImpl::ShowDialogBox() {
    // Further lines in an open box neither repeat the sound nor start the tapper's endless
    // animation a second time.
    if (m_open) {
        return;
    }
    AudioEngineEx::Get().PlayEffect(kShowSound, 1.0f, 1.0f);
    if (m_tapper != nullptr) {
        m_tapper->Play();
    }
    m_open = true;
}

void DialogWindowImpl::CreateTextBackground() {
    if (m_bubble != nullptr) {
        m_host->removeChild(m_bubble, true);
        m_bubble = nullptr;
        // The pointer is a child of the bubble and goes with it, so only the field needs clearing.
        m_pointer = nullptr;
    }
    Size widest;
    for (const LabelEx* label : m_lines) {
        const Size size = label->getBoundingBox().size;
        if (size.width > widest.width) {
            // Width and height both come from the widest line, and that one height then stands for
            // every line.
            widest = size;
        }
    }
    const auto n = static_cast<float>(m_lines.size());
    const float w = widest.width;
    const float h = widest.height;
    m_bubble = DrawNode::create(2.0f);
    // The order is bottom-left, top-left, top-right, bottom-right; JitterOutwards, the name tab
    // and the pointer's edge search rely on it. Two lines with the widest 200 by 24 give a box
    // from -10 to 230 across and from -58 to 30 in height, before each corner moves out by up to
    // 20.
    m_corners = {Vec2(-10.0f, -(h * n + 10.0f)), Vec2(-10.0f, 30.0f), Vec2(w + 30.0f, 30.0f),
                 Vec2(w + 30.0f, -(h * n + 10.0f))};
    JitterOutwards(m_corners, 20.0f);
    m_bubble->drawPolygon(m_corners, kBoxWhite, 5.0f, kBoxBlack);
    // The negative order puts the bubble behind the text labels.
    m_host->addChild(m_bubble, -10);

    if (m_name != nullptr) {
        m_name->removeFromParentAndCleanup(true);
        m_name = nullptr;
    }
    const Zaro::DialogEntry* entry = ShownEntry();
    m_name = Label::createWithTTF(entry == nullptr ? std::string() : entry->speaker,
                                  "fonts/riffic.ttf", 64, Size(), TextHAlignment::Left,
                                  TextVAlignment::Top);
    m_name->setTextColor(Color4B{255, 138, 41, 255});
    m_name->setScale(0.4f);
    const Size nameSize = m_name->getBoundingBox().size;
    const float tabW = nameSize.width + 30.0f;
    const float tabH = nameSize.height;
    // The tab starts from the top-left corner after its jitter, so it stays attached to the drawn
    // outline.
    const Vec2 p = m_corners[1];
    std::vector<Vec2> tab = {p, Vec2(p.x, p.y + tabH), Vec2(p.x + tabW + 10.0f, p.y + tabH),
                             Vec2(p.x + tabW, p.y)};
    JitterOutwards(tab, 5.0f);
    m_bubble->drawPolygon(tab, kTab, 5.0f, kTab);
    m_name->setPosition(tab[0].x + tabW / 2, tab[0].y + tabH / 2);
    m_bubble->addChild(m_name);

    // Jitter makes opposite sides unequal, so the longer of each pair is taken.
    const float width =
        std::max(m_corners[3].x - m_corners[0].x, m_corners[2].x - m_corners[1].x);
    const float height =
        std::max(m_corners[1].y - m_corners[0].y, m_corners[2].y - m_corners[3].y);
    m_bubble->setContentSize(Size(width, height));
    // The bubble starts with no width and full height, so it opens sideways.
    m_bubble->setScaleX(0.0f);
    m_bubble->runAction(EaseOut::create(ScaleTo::create(kOpenSeconds, 1.0f), 3.0f));
    CreatePointer();
}

void DialogWindowImpl::CreatePointer() {
    // Cleared first, so that an entry without a known speaker does not leave the pointer aimed at
    // the previous one.
    m_speaker = nullptr;
    const Zaro::DialogEntry* entry = ShownEntry();
    if (m_speakers == nullptr || entry == nullptr) {
        return;
    }
    const auto found = m_speakers->find(entry->speaker);
    if (found == m_speakers->end() || found->second == nullptr) {
        return;
    }
    m_speaker = found->second;
    m_pointer = DrawNode::create(2.0f);
    // The triangle is drawn with its tip up at y = 60. The anchor at the middle of its base makes
    // it turn about the point where it meets the bubble.
    m_pointer->drawPolygon({Vec2(25.0f, 0.0f), Vec2(12.5f, 60.0f), Vec2(0.0f, 5.0f)}, kBoxWhite, 5.0f,
                           kBoxBlack);
    m_pointer->setContentSize(Size(25.0f, 60.0f));
    m_pointer->setAnchorPoint(Vec2(0.5f, 0.0f));
    m_bubble->addChild(m_pointer);
}

void DialogWindowImpl::MoveTapper() {
    if (m_tapper == nullptr || m_bubble == nullptr) {
        return;
    }
    const Size bubble = m_bubble->getContentSize();
    m_tapper->setPosition(bubble.width - 20.0f,
                          m_tapper->getBoundingBox().size.height - bubble.height);
    m_tapper->setVisible(true);
}

void DialogWindowImpl::FitHost() {
    const Size bubble = m_bubble == nullptr ? Size() : m_bubble->getContentSize();
    const float tapperWidth = m_tapper == nullptr ? 0.0f : m_tapper->getBoundingBox().size.width;
    m_host->setStretchEnabled(false);
    m_host->setContentSize(Size(tapperWidth + bubble.width, bubble.height + 30.0f));
    m_host->setAnchorPoint(Vec2(0.0f, -0.7f));
}

bool DialogWindowImpl::IsDialogOpening() {
    return m_bubble != nullptr &&
           Director::getInstance().getActionManager().getNumberOfRunningActionsInTarget(
               m_bubble) > 1;
}

bool DialogWindowImpl::IsLineStillPlaying() {
    // With no lines this is false, so an empty dialogue counts as finished.
    return std::any_of(m_lines.begin(), m_lines.end(),
                       [](const LabelEx* label) { return label->IsShowRunning(); });
}

void DialogWindowImpl::FinishPlayingLines() {
    for (LabelEx* label : m_lines) {
        label->Show();
    }
}

// Only the tapper is brought into view; the bubble's opening action is left to run.
void DialogWindowImpl::FinishDialogOpening() {
    if (m_tapper != nullptr) {
        m_tapper->setVisible(true);
    }
}

void DialogWindowImpl::UpdateDialogPointer() {
    if (m_pointer == nullptr || m_bubble == nullptr || m_speaker->getParent() == nullptr) {
        return;
    }
    // A node's position is in its parent's space, so the parent converts it. The bubble's space
    // then serves to place the pointer, the host's space to test against the bubble's box.
    const Vec2 world = m_speaker->getParent()->convertToWorldSpace(m_speaker->getPosition());
    const Vec2 inBubble = m_bubble->convertToNodeSpace(world);
    const Vec2 inHost = m_host->convertToNodeSpace(world);
    Rect box = m_bubble->getBoundingBox();
    box.origin.x += -18.0f;
    // The bubble is drawn downwards from near its origin while its box extends upwards, so the box
    // is moved down by its height. With the origin at 0 and a height of 100 it spans y = -60 to
    // 40.
    box.origin.y += 40.0f - box.size.height;
    if (box.containsPoint(inHost)) {
        // A speaker behind the bubble leaves nothing outside to point at.
        m_pointer->setVisible(false);
        return;
    }
    m_pointer->setVisible(true);
    // The corners are drawn in by 16, so the pointer's base starts inside the outline instead of
    // on its edge.
    const std::vector<Vec2> inset = {
        Vec2(m_corners[0].x + 16, m_corners[0].y + 16), Vec2(m_corners[1].x + 16, m_corners[1].y - 16),
        Vec2(m_corners[2].x - 16, m_corners[2].y - 16), Vec2(m_corners[3].x - 16, m_corners[3].y + 16)};
    // Left, top, right, bottom; on equal distances the earlier edge wins.
    const std::pair<int, int> edges[] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
    Vec2 best;
    float bestDistance = 0.0f;
    bool found = false;
    for (const auto& [from, to] : edges) {
        const Vec2 point = ClosestOnSegment(inset[from], inset[to], inBubble);
        const float dx = inBubble.x - point.x;
        const float dy = inBubble.y - point.y;
        // Squared distances are enough to compare edges, so no root is taken.
        const float distance = dx * dx + dy * dy;
        if (!found || distance < bestDistance) {
            best = point;
            bestDistance = distance;
            found = true;
        }
    }
    m_pointer->setPosition(best);
    // atan2 counts anticlockwise from the right in radians, while the pointer is drawn upwards and
    // setRotation turns clockwise in degrees. A speaker straight to the right gives 90 - 0 = 90,
    // one straight above gives 90 - 90 = 0.
    m_pointer->setRotation(90.0f - std::atan2(inBubble.y - best.y, inBubble.x - best.x) *
                                       57.29578f);
}

void DialogWindowImpl::ClearTexts() {
    for (LabelEx* label : m_lines) {
        // Has to come before runAction, or it would cancel the label's own removal as well.
        label->stopAllActions();
        // Unlinks the label from its successor, which is being removed too.
        label->SetNextString(nullptr);
        label->runAction(
            Sequence::create({Hide::create(), DelayTime::create(0.02f), RemoveSelf::create()}));
    }
    // The labels vanish at once but leave the tree 0.02 s later; emptying the list now keeps the
    // next dialogue from touching them.
    m_lines.clear();
}

void DialogWindowImpl::DoRemoveDialog() {
    if (!m_open) {
        return;
    }
    // The name goes before the closing animation, so it is not squeezed along with the bubble.
    if (m_name != nullptr) {
        m_name->removeFromParentAndCleanup(true);
        m_name = nullptr;
    }
    m_host->stopAllActions();
    ClearTexts();
    if (m_tapper != nullptr) {
        m_tapper->removeFromParentAndCleanup(true);
        m_tapper = nullptr;
    }
    if (m_bubble != nullptr) {
        // Only the width shrinks to 0, then the bubble removes itself. The field is cleared
        // straight away, so a dialogue opened during those 0.15 s builds its own bubble and leaves
        // this one to finish.
        m_bubble->runAction(Sequence::create(
            {EaseOut::create(ScaleTo::create(kOpenSeconds, 0.0f, 1.0f), 3.0f), RemoveSelf::create()}));
        m_bubble = nullptr;
        m_pointer = nullptr;
    }
    m_speaker = nullptr;
    m_open = false;
}
