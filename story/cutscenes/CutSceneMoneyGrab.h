#pragma once

#include "story/cutscenes/CutScenePart.h"

namespace Scena {
class FiniteTimeAction;
class Sprite;
} // namespace Scena

class VizLargeTank;

// The money-grab ending's opening: a wide picture pans past while Viz floats in a large jar
// and Vivav flies off with a money bag. Corner points are in the part's 2560 x 1440 frame.
// Main thread only.
class CutSceneMoneyGrab : public CutScenePart {
public:
    static CutSceneMoneyGrab* create();
    CutSceneMoneyGrab();
    const char* getTypeName() const override { return "CutSceneMoneyGrab"; }

    static void PreloadAudio() {}
    // The starting places; nothing before loading.
    void Set1();
    void Set2() {}
    // 4 s; expects the part to be loaded.
    Scena::FiniteTimeAction* Play0To1();

    Scena::Node* GetContainer() const { return m_container; }
    Scena::Sprite* GetBackground() const { return m_background; }
    Scena::Sprite* GetCloud() const { return m_cloud; }
    Scena::Sprite* GetMoneyBag() const { return m_moneyBag; }
    VizLargeTank* GetTank() const { return m_tank; }

protected:
    void BuildAssets() override;

private:
    void PlaceBuilt();

    Scena::Node* m_container = nullptr;
    Scena::Sprite* m_background = nullptr;
    Scena::Sprite* m_cloud = nullptr;
    Scena::Sprite* m_moneyBag = nullptr;
    VizLargeTank* m_tank = nullptr;
};
