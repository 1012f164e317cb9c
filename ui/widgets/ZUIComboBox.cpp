/*
 * Stacks button widgets in a vertical list and shows it through a clipping window a little larger
 * than one entry. Closed, the window clips and just the selected entry is enabled; opening turns
 * clipping off and enables every entry. Clicking an entry toggles between the two and selects it,
 * which slides the list so that the entry sits in the box.
 */
#include "ui/widgets/ZUIComboBox.h"

#include "engine/nodes/ClippingNode.h"
#include "engine/widgets/Widget.h"
#include "ui/buttons/ZUIButtonWidget.h"

#include <algorithm>

namespace {

constexpr Scena::Color3B kOpenBackground{51, 51, 51};
// The list is a little wider than its widest entry, the closed box wider and taller still.
constexpr float kListMargin = 10.0f;
constexpr float kBoxMarginX = 25.0f;
constexpr float kBoxMarginY = 6.0f;

} // namespace

ZUIComboBox* ZUIComboBox::create(const std::vector<ZUIButtonWidget*>& entries) {
    return Scena::createObject<ZUIComboBox>(entries);
}

bool ZUIComboBox::init(const std::vector<ZUIButtonWidget*>& entries) {
    // At least one non-null entry is required, since index 0 is selected below.
    if (entries.empty() || std::find(entries.begin(), entries.end(), nullptr) != entries.end() ||
        !Node::init()) {
        return false;
    }
    m_entries = entries;
    m_list = Scena::Layout::create();
    m_clipper = Scena::ClippingRectangleNode::create();
    if (m_list == nullptr || m_clipper == nullptr) {
        return false;
    }
    float width = 0.0f;
    float tallest = 0.0f;
    float height = 0.0f;
    // Entries of 100 x 30 and 140 x 40 give width 140, tallest 40 and height 70: a list of 150 x
    // 70 in a box of 165 x 46.
    for (const ZUIButtonWidget* entry : m_entries) {
        const Scena::Size& size = entry->getContentSize();
        width = std::max(width, size.width);
        tallest = std::max(tallest, size.height);
        height += size.height;
    }
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        ZUIButtonWidget* entry = m_entries[i];
        entry->SetWidth(width);
        entry->SetUICallback([this, i] { ToggleOpen(static_cast<int>(i)); });
        m_list->addChild(entry);
    }
    m_list->setLayoutType(Scena::Layout::Type::Vertical);
    m_list->setContentSize(Scena::Size(width + kListMargin, height));
    m_list->setAnchorPoint(Scena::Vec2(0.5f, 0.5f));

    const Scena::Size box(width + kBoxMarginX, tallest + kBoxMarginY);
    setContentSize(box);
    setAnchorPoint(Scena::Vec2(0.5f, 0.5f));
    m_clipper->setClippingRegion(
        Scena::Rect(-box.width / 2.0f, -box.height / 2.0f, box.width, box.height));
    m_clipper->addChild(m_list);
    m_clipper->setPosition(box.width / 2.0f, box.height / 2.0f);
    addChild(m_clipper);
    // SetSelectedIndex() reads entry positions, so the layout has to run before it.
    m_list->doLayout();
    m_clipper->setClippingEnabled(true);
    m_list->setBackGroundColorEnabled(false);

    for (ZUIButtonWidget* entry : m_entries) {
        entry->Disable();
    }
    SetSelectedIndex(0);
    return true;
}

// Clipping itself is the open state; there is no separate flag to keep in step.
bool ZUIComboBox::IsOpen() const {
    return !m_clipper->isClippingEnabled();
}

void ZUIComboBox::Open() {
    m_clipper->setClippingEnabled(false);
    m_list->setBackGroundColorEnabled(true);
    m_list->setBackGroundColor(kOpenBackground);
    for (ZUIButtonWidget* entry : m_entries) {
        entry->Enable();
    }
}

void ZUIComboBox::Close() {
    m_clipper->setClippingEnabled(true);
    m_list->setBackGroundColorEnabled(false);
    for (ZUIButtonWidget* entry : m_entries) {
        entry->Disable();
    }
}

void ZUIComboBox::ToggleOpen(int index) {
    if (IsOpen()) {
        Close();
    } else {
        Open();
    }
    // Close() has disabled every entry, so the selection comes last to enable the chosen one
    // again.
    SetSelectedIndex(index);
}

void ZUIComboBox::SetSelectedIndex(int index) {
    if (index < 0 || index >= static_cast<int>(m_entries.size())) {
        return;
    }
    // Disabled before the new one is enabled, so choosing the same entry again leaves it enabled.
    m_entries[static_cast<std::size_t>(m_selectedIndex)]->Disable();
    m_selectedIndex = index;
    ZUIButtonWidget* entry = m_entries[static_cast<std::size_t>(index)];
    entry->Enable();
    entry->SetButtonActive();
    // The entry's centre, in the clipper's space, goes onto the clipper's origin: the centre
    // of the closed box.
    const float listBottom = m_list->getPositionY() - m_list->getAnchorPointInPoints().y;
    const float entryCentre = listBottom + entry->getPositionY();
    // For a 70 high list at 0, its bottom is at -35; an entry at 55 is centred at 20, so the list
    // moves to -20.
    m_list->setPositionY(m_list->getPositionY() - entryCentre);
}
