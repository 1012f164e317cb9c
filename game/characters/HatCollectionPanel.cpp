/*
 * Lays out one page of hat buttons between two arrows and rebuilds that page whenever it changes.
 * Cells are tied to hats by arithmetic: a page, row and column give an element kind, which the hat
 * table turns back into a hat. The page is chosen from the current hat before anything is drawn,
 * and both arrows and the title must exist before the grid, which is measured from them. A click
 * on a hat only calls the callback; the panel does not move its own marker.
 */
#include "game/characters/HatCollectionPanel.h"

#include "core/level/elements/ElementDictionaries.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Button.h"
#include "game/characters/HatTables.h"

#include <algorithm>
#include <new>

namespace {

constexpr const char* kArrowNormal = "Triangle_Button_Normal.png";
constexpr const char* kArrowPressed = "Triangle_Button_Pressed.png";

} // namespace

HatCollectionPanel* HatCollectionPanel::create(const Scena::Size& size,
                                               const std::set<uint32_t>& collected,
                                               Zaro::Hat current) {
    auto* panel = new (std::nothrow) HatCollectionPanel(collected, current);
    if (panel == nullptr) {
        return nullptr;
    }
    // On failure the release gives up the only reference and destroys the panel. On success the
    // panel is autoreleased, so a caller that wants to keep it must add it to a parent or retain
    // it.
    if (!panel->InitPanel(size)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool HatCollectionPanel::InitPanel(const Scena::Size& size) {
    if (!Node::init()) {
        return false;
    }
    m_size = size;
    setContentSize(size);
    setAnchorPoint(Scena::Vec2(0.5f, 0.5f));
    // The order matters: FindSelectedHat divides by the page size set here and picks the page,
    // CreateArrows makes the title and arrows, and CreateHats measures its cells from them.
    InitConstants();
    FindSelectedHat();
    CreateArrows();
    CreateHats();
    RefreshArrowState();
    return true;
}

void HatCollectionPanel::InitConstants() {
    m_rows = kRows;
    m_columns = kColumns;
    m_hatCount = kHatCount;
    m_hatsPerPage = kHatsPerPage;
    m_pageCount = kPageCount;
}

void HatCollectionPanel::FindSelectedHat() {
    if (static_cast<unsigned>(m_current) == 0) {
        return;
    }
    // A current hat from a damaged save has no element kind; it opens page 0 unmarked.
    const auto found = Zaro::g_hatToMapElementIDMap.left.find(m_current);
    if (found == Zaro::g_hatToMapElementIDMap.left.end()) {
        return;
    }
    // The kind is kept even when the hat is not collected. The page then stays 0 and no marker
    // appears, because CreateHats skips hats that are not collected.
    m_currentKind = found->second;
    if (m_collected.contains(*m_currentKind)) {
        const int index = static_cast<int>(*m_currentKind - Zaro::kFirstHatElement);
        // Hat 17 has index 16, and 16 / 15 opens page 1; hat 31 has index 30 and opens page 2. The
        // min keeps a larger index on the last page, since 31 / 15 is also 2.
        m_page = std::min(m_hatCount, index) / m_hatsPerPage;
    }
}

void HatCollectionPanel::CreateArrows() {
    m_title = Scena::Label::createWithTTF("Hat Collection", "fonts/riffic.ttf", 80);
    addChild(m_title);
    m_title->setPosition(m_size.width * 0.5f,
                         m_size.height - m_title->getContentSize().height * 0.5f);
    const auto arrow = [this] {
        Scena::Button* button = Scena::Button::create(kArrowNormal, kArrowPressed, kArrowPressed);
        button->setScale(1.5f);
        addChild(button);
        return button;
    };
    m_leftArrow = arrow();
    m_rightArrow = arrow();
    // The content size leaves out the button's own scale, so the width on screen is the product of
    // the two.
    const float leftWidth = m_leftArrow->getContentSize().width * m_leftArrow->getScaleX();
    const float rightWidth = m_rightArrow->getContentSize().width * m_rightArrow->getScaleX();
    m_leftArrow->setPosition(leftWidth * 0.5f, m_size.height * 0.5f);
    m_rightArrow->setPosition(m_size.width - rightWidth * 0.5f, m_size.height * 0.5f);
    m_rightArrow->setFlippedX(true);
    m_leftArrow->addClickEventListener([this](Scena::Ref*) { PrevPage(); });
    m_rightArrow->addClickEventListener([this](Scena::Ref*) { NextPage(); });
}

void HatCollectionPanel::PrevPage() {
    if (m_page > 0) {
        --m_page;
        CreateHats();
        RefreshArrowState();
    }
}

void HatCollectionPanel::NextPage() {
    // The bound is checked here as well as by disabling the arrow, because both page methods are
    // public and can be called without a click.
    if (m_page < m_pageCount - 1) {
        ++m_page;
        CreateHats();
        RefreshArrowState();
    }
}

void HatCollectionPanel::RefreshArrowState() {
    // The right arrow is switched on without a check, which holds as long as there is more than
    // one page. On page 2 of 3, 2 + 1 equals the page count and the right arrow goes off.
    if (m_page == 0) {
        m_leftArrow->setEnabled(false);
        m_rightArrow->setEnabled(true);
        return;
    }
    m_leftArrow->setEnabled(true);
    m_rightArrow->setEnabled(m_page + 1 != m_pageCount);
}

// The lists hold plain pointers to children, so they are emptied along with the removal, and the
// marker is nulled so that the next rebuild does not touch a removed sprite. On the first call
// there is nothing to remove.
void HatCollectionPanel::RemoveCurHats() {
    for (Scena::Button* button : m_hatButtons) {
        button->removeFromParent();
    }
    m_hatButtons.clear();
    m_buttonHats.clear();
    if (m_marker != nullptr) {
        m_marker->removeFromParent();
        m_marker = nullptr;
    }
}

void HatCollectionPanel::CreateHats() {
    RemoveCurHats();
    const float leftWidth = m_leftArrow->getContentSize().width * m_leftArrow->getScaleX();
    const float top = m_title->getPositionY() - m_title->getContentSize().height * 0.5f - 20;
    const float rowHeight = top / static_cast<float>(m_rows);
    // The space between the arrows' inner edges, less a gap of 40 on each side. With a panel 1000
    // wide and arrows 100 wide the centres lie at 50 and 950, so a cell is (900 - 100 - 80) / 5 =
    // 144 wide and the grid runs from 140 to 860.
    const float cellWidth =
        (m_rightArrow->getPositionX() - m_leftArrow->getPositionX() - leftWidth - 80) /
        static_cast<float>(m_columns);
    const float gridLeft = m_leftArrow->getPositionX() + leftWidth * 0.5f + 40;
    const Zaro::FreeElementDict& pictures = Zaro::GetFreeElementDict();
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            const Zaro::MapElementID kind = Zaro::kFirstHatElement +
                                            static_cast<Zaro::MapElementID>(
                                                m_hatsPerPage * m_page + m_columns * row + column);
            const auto hat = Zaro::g_hatToMapElementIDMap.right.find(kind);
            const auto picture = pictures.find(kind);
            // On the last page only the first cell has a hat: its offset is 15 * 2 = 30, and the
            // offsets after it lie past hat 31 and find no entry.
            if (!m_collected.contains(kind) || hat == Zaro::g_hatToMapElementIDMap.right.end() ||
                picture == pictures.end()) {
                continue;
            }
            const std::string& frame = picture->second.spriteFrameName;
            Scena::Button* button = Scena::Button::create(frame, frame, frame);
            const Scena::Size size = button->getContentSize();
            // The smaller ratio fits the picture into the cell without distorting it, and 0.9
            // leaves a margin. A picture of 80 x 100 in a cell of 144 x 200 gets min(1.8, 2.0) *
            // 0.9 = 1.62. A picture without a size would divide by zero and keeps its scale.
            if (size.width > 0 && size.height > 0) {
                button->setScale(std::min(cellWidth / size.width, rowHeight / size.height) * 0.9f);
            }
            button->setPressedActionEnabled(true);
            button->setZoomScale(0.2f);
            const Zaro::Hat chosen = hat->second;
            button->addClickEventListener([this, chosen](Scena::Ref*) {
                // Tested at the click, not when the button is made, because the first page is
                // built inside create, before a caller can set the callback.
                if (m_onHatSelected) {
                    m_onHatSelected(chosen);
                }
            });
            const Scena::Vec2 centre(gridLeft + cellWidth * static_cast<float>(column) + cellWidth / 2,
                                     top - rowHeight * static_cast<float>(row) - rowHeight / 2);
            addChild(button);
            button->setPosition(centre);
            m_hatButtons.push_back(button);
            m_buttonHats.push_back(chosen);
            // An empty m_currentKind equals no kind, so without a known current hat no cell is
            // marked.
            if (m_currentKind == kind) {
                m_marker = Scena::Sprite::createWithSpriteFrameName(kArrowNormal);
                if (m_marker != nullptr) {
                    m_marker->setRotation(30);
                    m_marker->setScale(0.75f);
                    addChild(m_marker);
                    m_marker->setPosition(centre.x, centre.y + rowHeight / 2);
                    // The two moves cancel out, so the marker does not drift however long it
                    // repeats.
                    m_marker->runAction(Scena::RepeatForever::create(Scena::Sequence::create(
                        {Scena::EaseIn::create(Scena::MoveBy::create(0.25f, Scena::Vec2(0, -10)), 3),
                         Scena::EaseOut::create(Scena::MoveBy::create(0.25f, Scena::Vec2(0, 10)),
                                                3)})));
                }
            }
        }
    }
}
