/*
 * Lays the column out by chaining each item's y to its neighbour's: two centres stand half of both
 * heights plus the vertical gap apart, so the expanded flags must be set before positions are
 * computed. PickItem does this for stepping, collapsing and the end of a drag. A drag first
 * collapses the column, then slides it while noting the item nearest the origin, and finally picks
 * that item.
 */
#include "core/view/menus/ArcadeButtonsMenu.h"

#include <cmath>

namespace Zaro {

void ArcadeButtonsMenu::SetItems(std::vector<ArcadeMenuItem>* list) {
    items = list;
    if (Count() == 0) {
        curIndex = 0;
        return;
    }
    std::vector<ArcadeMenuItem>& all = *items;
    all[0].position = {0.0f, 0.0f};
    // With the default gaps and two collapsed items of height 100, item 1 lands at x -300 and y 0
    // - 50 - 50 - 150 = -250.
    for (std::size_t i = 1; i < all.size(); ++i) {
        all[i].position.x = -static_cast<float>(i) * horizontalGap;
        all[i].position.y = all[i - 1].position.y - all[i].VerticalSize() / 2.0f -
                            all[i - 1].VerticalSize() / 2.0f - verticalGap;
    }
    curIndex = 0;
}

void ArcadeButtonsMenu::PickItem(int index, bool expand) {
    if (index < 0 || static_cast<std::size_t>(index) >= Count()) {
        return;
    }
    std::vector<ArcadeMenuItem>& all = *items;
    const std::size_t picked = static_cast<std::size_t>(index);
    all[picked].position = {0.0f, 0.0f};
    all[picked].expanded = expand;
    for (std::size_t i = picked + 1; i < all.size(); ++i) {
        all[i].expanded = false;
        all[i].position.y = all[i - 1].position.y - all[i].VerticalSize() / 2.0f -
                            all[i - 1].VerticalSize() / 2.0f - verticalGap;
        all[i].position.x = -static_cast<float>(i - picked) * horizontalGap;
    }
    // The test comes before the decrement, so the unsigned index runs from picked - 1 down to 0
    // and the body is skipped when the first item is picked.
    for (std::size_t i = picked; i-- > 0;) {
        all[i].expanded = false;
        all[i].position.y = all[i + 1].position.y + all[i].VerticalSize() / 2.0f +
                            all[i + 1].VerticalSize() / 2.0f + verticalGap;
        all[i].position.x = -static_cast<float>(picked - i) * horizontalGap;
    }
    curIndex = index;
}

void ArcadeButtonsMenu::CollapseAll() {
    if (Count() == 0) {
        return;
    }
    for (ArcadeMenuItem& item : *items) {
        item.expanded = false;
    }
    PickItem(curIndex, false);
}

void ArcadeButtonsMenu::Next() {
    if (Count() == 0) {
        return;
    }
    const int last = static_cast<int>(Count()) - 1;
    // Clamped to the last index; at the end nothing is laid out again, so the current item keeps
    // its expanded state.
    const int target = curIndex + 1 < last ? curIndex + 1 : last;
    if (target != curIndex) {
        PickItem(target, true);
    }
}

void ArcadeButtonsMenu::Prev() {
    if (Count() == 0) {
        return;
    }
    const int target = curIndex - 1 > 0 ? curIndex - 1 : 0;
    if (target != curIndex) {
        PickItem(target, true);
    }
}

void ArcadeButtonsMenu::SetVerticalGap(float gap) {
    verticalGap = gap;
    RefreshSlope();
}

void ArcadeButtonsMenu::SetHorizontalGap(float gap) {
    horizontalGap = gap;
    RefreshSlope();
}

void ArcadeButtonsMenu::RefreshSlope() {
    // A slope of 0 stands for a straight column, which OnDragChanged handles apart to avoid
    // dividing by it.
    slope = horizontalGap == 0.0f ? 0.0f : verticalGap / horizontalGap;
}

void ArcadeButtonsMenu::OnDragStart() {
    CollapseAll();
    // A drag that ends without moving then picks the same item again.
    nearestIndex = static_cast<uint32_t>(curIndex);
}

void ArcadeButtonsMenu::OnDragChanged(float delta) {
    if (Count() == 0) {
        return;
    }
    std::vector<ArcadeMenuItem>& all = *items;
    // The first item is the highest and the last the lowest, so these two bound the slide: with
    // the first at y 250, a delta of -300 is cut to -250.
    if (all.front().position.y + delta < 0.0f) {
        delta = -all.front().position.y;
    } else if (all.back().position.y + delta > 0.0f) {
        delta = -all.back().position.y;
    }
    if (delta == 0.0f) {
        return;
    }
    if (slope == 0.0f) {
        for (ArcadeMenuItem& item : all) {
            item.position.y += delta;
        }
        return;
    }
    float nearest = 0.0f;
    for (std::size_t i = 0; i < all.size(); ++i) {
        GeometryLib::FPoint& at = all[i].position;
        at.y += delta;
        // Both branches give a negative x for a positive slope: at slope 0.5, items at y 100 and y
        // -100 both stand at x -200.
        at.x = at.y > 0.0f ? -at.y / slope : at.y < 0.0f ? at.y / slope : 0.0f;
        // The items run downwards, so the first of two at the same distance is the upper.
        if (i == 0 || std::fabs(at.y) < nearest) {
            nearest = std::fabs(at.y);
            nearestIndex = static_cast<uint32_t>(i);
        }
    }
}

void ArcadeButtonsMenu::OnDragEnd() {
    PickItem(static_cast<int>(nearestIndex), true);
}

} // namespace Zaro
