#pragma once

#include "engine/nodes/Node.h"

#include <vector>

namespace Scena {
class ClippingRectangleNode;
class Layout;
} // namespace Scena

class ZUIButtonWidget;

// A drop-down list of widget buttons. Closed, it shows only the selected entry, whose face
// is shown and whose release opens the list; open, every entry reacts, and releasing one runs
// its action, closes the list and selects it. Anchored at its centre; the closed box is
// centred on it. Needs at least one entry. Main thread only.
class ZUIComboBox : public Scena::Node {
public:
    static ZUIComboBox* create(const std::vector<ZUIButtonWidget*>& entries);
    ZUIComboBox() = default;
    using Scena::Node::init;
    bool init(const std::vector<ZUIButtonWidget*>& entries);
    const char* getTypeName() const override { return "ZUIComboBox"; }

    // An index outside the entries changes nothing.
    void SetSelectedIndex(int index);
    // What releasing entry `index` does besides its action: opens a closed list, closes an
    // open one, and selects the entry.
    void ToggleOpen(int index);
    void Open();
    void Close();

    bool IsOpen() const;
    int GetSelectedIndex() const { return m_selectedIndex; }
    Scena::Layout* GetList() const { return m_list; }
    Scena::ClippingRectangleNode* GetClipper() const { return m_clipper; }

private:
    std::vector<ZUIButtonWidget*> m_entries;
    Scena::Layout* m_list = nullptr;
    Scena::ClippingRectangleNode* m_clipper = nullptr;
    int m_selectedIndex = 0;
};
