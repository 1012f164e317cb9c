#pragma once

#include "core/view/elements/GenericElement2D.h"
#include "core/view/elements/NodeGridTracker.h"
#include "core/view/zorder/ZOrderManager.h"

#include <stdexcept>

namespace Zaro {

// An element presentation whose element fills a grid cell: besides its own sprite it can
// hide, show or cross-fade the floor nodes tracked on that cell. R is the element's map record
// class (a record with a grid cell and a z-order offset).
template <typename E, typename R, typename S> class TileElement2D : public GenericElement2D<E, S> {
public:
    // Throws std::runtime_error when the element's record is not an R.
    TileElement2D(E* element, SpriteMediator& mediator, NodeGridTracker& tracker,
                  ZOrderManager& zOrders)
        : GenericElement2D<E, S>(element, mediator), m_record(RecordOf(element)),
          m_tracker(tracker), m_zOrders(zOrders) {}

    // When the element's own sprite appears, the floor beneath it disappears, and the other
    // way round.
    void PlayVisualStateAnimation() override {
        if (this->ShownVisual() != this->LiveVisual()) {
            this->m_mediator.PlayVisualStateAnimation(this->ShownVisual(), this->LiveVisual());
            PlayNodeSwapAnimation();
        }
    }
    virtual void PlayNodeSwapAnimation() {
        ForTrackedNodes([this](SpriteMediator& node) {
            node.PlayVisualStateAnimation(this->LiveVisual(), this->ShownVisual());
        });
    }
    virtual void HideTrackedNodes() {
        ForTrackedNodes([](SpriteMediator& node) { node.SetVisualState(1); });
    }
    virtual void ShowTrackedNodes() {
        ForTrackedNodes([](SpriteMediator& node) { node.SetVisualState(0); });
    }
    virtual void PlayHideTrackedNodesAnimation() {
        ForTrackedNodes(
            [this](SpriteMediator& node) { node.PlayVisualStateAnimation(this->LiveVisual(), 1); });
    }
    virtual void PlayShowTrackedNodesAnimation() {
        ForTrackedNodes(
            [this](SpriteMediator& node) { node.PlayVisualStateAnimation(this->LiveVisual(), 0); });
    }

    // Off: the floor nodes of the cell are left alone.
    void SetTrackFloorNodes(bool track) { m_trackFloorNodes = track; }
    R* GetRecord() const { return m_record; }

protected:
    int Row() const { return m_record->gridPosition.y; }

    template <typename Visit> void ForTrackedNodes(const Visit& visit) {
        if (!m_trackFloorNodes) {
            return;
        }
        for (SpriteMediator* node : m_tracker.GetNodes(m_record->gridPosition)) {
            visit(*node);
        }
    }

    R* m_record;
    NodeGridTracker& m_tracker;
    ZOrderManager& m_zOrders;
    bool m_trackFloorNodes = true;

private:
    static R* RecordOf(E* element) {
        auto* record = dynamic_cast<R*>(element->GetMapElement());
        if (record == nullptr) {
            throw std::runtime_error("element record is not of the presentation's record class");
        }
        return record;
    }
};

} // namespace Zaro
