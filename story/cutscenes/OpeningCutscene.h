#pragma once

#include "story/cutscenes/Cutscene.h"

class CutSceneDizzyFace;
class CutSceneGameShop;
class CutScenePoleHit;
class CutSceneShopWindow;

// The story's opening: the game shop, the shop window, the pole hit and the dizzy face, then
// the pole hit's second step, before the first floor. A part the chain removes from the
// scene is forgotten with it. The street music the pole hit loops stops when the scene's exit
// transition starts, also after a skip. Main thread only.
class OpeningCutscene : public Cutscene {
public:
    static OpeningCutscene* create();
    ~OpeningCutscene() override;

    bool init() override;
    const char* getTypeName() const override { return "OpeningCutscene"; }
    void onExitTransitionDidStart() override;

    bool IsLoaded() const override;
    void CreateAndPlayFullScene() override;
    void Layout() override;

    // Null once the chain has removed the part.
    CutSceneGameShop* GetGameShop() const { return m_gameShop; }
    CutSceneShopWindow* GetShopWindow() const { return m_shopWindow; }
    CutScenePoleHit* GetPoleHit() const { return m_poleHit; }
    CutSceneDizzyFace* GetDizzyFace() const { return m_dizzyFace; }
    bool HasStartedChain() const { return m_chainStarted; }

private:
    void StopStreetMusic();

    CutSceneGameShop* m_gameShop = nullptr;
    CutSceneShopWindow* m_shopWindow = nullptr;
    CutScenePoleHit* m_poleHit = nullptr;
    CutSceneDizzyFace* m_dizzyFace = nullptr;
    bool m_chainStarted = false;
};
