#pragma once

#include "core/level/elements/MapElementID.h"
#include "core/session/records/Hat.h"
#include "engine/nodes/Node.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace Scena {
class Button;
class Label;
class Sprite;
} // namespace Scena

// The paged grid of the hats a player has collected, each a button with the hat's pick-up
// picture; hats not collected leave their cell empty and the current hat has a bobbing
// arrow over it. Three pages of 3 x 5 cells hold the 31 hats. Main thread only.
class HatCollectionPanel : public Scena::Node {
public:
    static constexpr int kRows = 3;
    static constexpr int kColumns = 5;
    static constexpr int kHatCount = 31;
    static constexpr int kHatsPerPage = 15;
    static constexpr int kPageCount = 3;

    // `collected` holds collected hat element kinds; it is read, not copied, and must
    // outlive the panel. Null when the node cannot be initialised.
    static HatCollectionPanel* create(const Scena::Size& size,
                                      const std::set<uint32_t>& collected, Zaro::Hat current);

    void SetOnHatSelectedCallback(std::function<void(Zaro::Hat)> callback) {
        m_onHatSelected = std::move(callback);
    }

    void NextPage();
    void PrevPage();
    void RefreshArrowState();
    void RemoveCurHats();
    void FindSelectedHat();
    void CreateArrows();
    void CreateHats();
    void InitConstants();

    int GetPage() const { return m_page; }
    Scena::Button* GetLeftArrow() const { return m_leftArrow; }
    Scena::Button* GetRightArrow() const { return m_rightArrow; }
    Scena::Label* GetTitle() const { return m_title; }
    const std::vector<Scena::Button*>& GetHatButtons() const { return m_hatButtons; }
    Scena::Sprite* GetMarker() const { return m_marker; }
    // The hat each button of the page stands for, in the buttons' order.
    const std::vector<Zaro::Hat>& GetButtonHats() const { return m_buttonHats; }

private:
    HatCollectionPanel(const std::set<uint32_t>& collected, Zaro::Hat current)
        : m_collected(collected), m_current(current) {}
    bool InitPanel(const Scena::Size& size);

    const std::set<uint32_t>& m_collected;
    std::function<void(Zaro::Hat)> m_onHatSelected;
    Scena::Size m_size;
    Scena::Button* m_leftArrow = nullptr;
    Scena::Button* m_rightArrow = nullptr;
    Scena::Label* m_title = nullptr;
    int m_page = 0;
    int m_pageCount = kPageCount;
    std::vector<Scena::Button*> m_hatButtons;
    std::vector<Zaro::Hat> m_buttonHats;
    int m_rows = kRows;
    int m_columns = kColumns;
    int m_hatCount = kHatCount;
    int m_hatsPerPage = kHatsPerPage;
    std::optional<Zaro::MapElementID> m_currentKind;
    Scena::Sprite* m_marker = nullptr;
    Zaro::Hat m_current;
};
