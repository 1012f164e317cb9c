#pragma once

#include "core/view/dialogs/DialogWindow.h"
#include "engine/base/Geometry.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Scena {
class DrawNode;
class Label;
class Node;
class Sprite;
} // namespace Scena

class DialogTapper;
class KivoNode1Mediator;
class LabelEx;

// The drawing half of the dialogue window: a white hand-drawn box above the dialogue's map
// position with the speaker's name on a dark tab, the page's lines typing themselves, a tap
// hint in the corner and, when the speaker is a node on the map, a pointer on the box's edge
// that follows it. Everything it draws is a child of the host sprite; the engine keeps the
// nodes, the window only points at them. Main thread only.
class DialogWindowImpl final : public Zaro::DialogWindow {
public:
    using TrackableNodes = std::unordered_map<std::string, Scena::Node*>;

    // None is owned; the host sprite is the mediator's.
    DialogWindowImpl(KivoNode1Mediator& mediator, const Dialogs& dialogs,
                     Zaro::DialogTracker& tracker);

    // Not owned; may be null.
    void SetTrackableNodes(const TrackableNodes* nodes) { m_speakers = nodes; }

    Answer InputAt(const GeometryLib::FPoint& point) override;
    void Update() override;

    // What is shown, for the scene's tests and pictures.
    bool IsOpen() const { return m_open; }
    const std::vector<LabelEx*>& GetLines() const { return m_lines; }
    Scena::DrawNode* GetBubble() const { return m_bubble; }
    Scena::DrawNode* GetPointer() const { return m_pointer; }
    Scena::Label* GetNameLabel() const { return m_name; }
    DialogTapper* GetTapper() const { return m_tapper; }

protected:
    void AddLines(const std::vector<const std::string*>& lines) override;
    void ClearLines() override { ClearTexts(); }
    bool IsDialogOpening() override;
    bool IsLineStillPlaying() override;
    void FinishPlayingLines() override;
    void FinishDialogOpening() override;
    void DoRemoveDialog() override;

private:
    void AddLinesAsLabels(const std::vector<const std::string*>& lines);
    void SetNextTexts();
    void ShowDialogBox();
    void CreateTextBackground();
    void CreatePointer();
    void MoveTapper();
    void FitHost();
    void UpdateDialogPointer();
    void ClearTexts();
    const Zaro::DialogEntry* ShownEntry() const;

    const Dialogs& m_dialogs;
    Scena::Sprite* m_host;
    DialogTapper* m_tapper = nullptr;
    bool m_open = false;
    std::vector<LabelEx*> m_lines;
    Scena::DrawNode* m_bubble = nullptr;
    Scena::DrawNode* m_pointer = nullptr;
    Scena::Label* m_name = nullptr;
    Scena::Node* m_speaker = nullptr;
    // Bottom-left, top-left, top-right, bottom-right, in the bubble's space.
    std::vector<Scena::Vec2> m_corners;
    const TrackableNodes* m_speakers = nullptr;
};
