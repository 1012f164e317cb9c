#pragma once

#include "core/view/menus/ArcadeMenuItem.h"

#include <cstdint>
#include <vector>

namespace Zaro {

// The layout of the arcade carousel: the picked item stands at the origin, the earlier ones
// above it and the later ones below, each step away shifted left, so the column bends back
// like a wheel's rim. While a drag runs, the items slide vertically and x follows the slope.
// It owns no nodes: the view keeps the items and moves its buttons to their positions.
class ArcadeButtonsMenu {
public:
    // The list is not owned and must outlive the model; it is laid out from its first item.
    void SetItems(std::vector<ArcadeMenuItem>* items);
    // Puts `index` at the origin, expanded when asked, and every other item collapsed around
    // it. An index outside the list changes nothing.
    void PickItem(int index, bool expand);
    void CollapseAll();
    // The neighbouring item, picked and expanded; nothing at either end.
    void Next();
    void Prev();
    int GetCurIndex() const { return curIndex; }
    uint32_t GetNearestIndex() const { return nearestIndex; }
    float GetSlope() const { return slope; }

    void SetVerticalGap(float gap);
    void SetHorizontalGap(float gap);
    void RefreshSlope();

    void OnDragStart();
    // `delta` in carousel units; positive moves the items up. The column stops with the
    // first or the last item at the origin.
    void OnDragChanged(float delta);
    void OnDragEnd();

private:
    std::size_t Count() const { return items == nullptr ? 0 : items->size(); }

    std::vector<ArcadeMenuItem>* items = nullptr;
    float verticalGap = 150.0f;
    float horizontalGap = 300.0f;
    int32_t curIndex = 0;
    float slope = 1.0f;
    uint32_t nearestIndex = 0;
};

} // namespace Zaro
