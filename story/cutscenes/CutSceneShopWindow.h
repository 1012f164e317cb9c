#pragma once

#include "story/cutscenes/CutScenePart.h"

namespace Scena {
class FiniteTimeAction;
class Sprite;
} // namespace Scena

class VivavWindowLean;

// The opening's second stretch: Vivav leans at a shop window with Viz behind it and a flip
// display beside it; a container zooms and pans between framings while sparkles burst about
// the display and stars about Vivav, whose face ends sad. Main thread only.
class CutSceneShopWindow : public CutScenePart {
public:
    static CutSceneShopWindow* create();
    CutSceneShopWindow();
    const char* getTypeName() const override { return "CutSceneShopWindow"; }

    static void PreloadAudio();
    // The container's framings, at once; nothing before loading.
    void Set1();
    void Set2();
    void Set3();
    // About 7.34 s; expects the part to be loaded.
    Scena::FiniteTimeAction* Play0To1();
    // A shorter cut of the same beats without sounds.
    Scena::FiniteTimeAction* PlayTrailer();
    // Each makes its nodes at the call and returns the action that runs them all.
    Scena::FiniteTimeAction* CreateVivavStars();
    Scena::FiniteTimeAction* CreateBruhStars();

    Scena::Node* GetContainer() const { return m_container; }
    Scena::Node* GetWindow() const { return m_window; }
    VivavWindowLean* GetVivav() const { return m_vivav; }
    Scena::Sprite* GetViz() const { return m_viz; }

protected:
    void PreloadSounds() override { PreloadAudio(); }
    void BuildAssets() override;

private:
    void Frame(float scale, const Scena::Vec2& position);
    Scena::FiniteTimeAction* FrameOver(float seconds, float scale, const Scena::Vec2& position);
    void ShowSadFace();

    Scena::Node* m_container = nullptr;
    Scena::Node* m_window = nullptr;
    VivavWindowLean* m_vivav = nullptr;
    Scena::Sprite* m_viz = nullptr;
};
