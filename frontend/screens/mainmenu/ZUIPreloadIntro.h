#pragma once

#include "engine/scenes/Scene.h"

#include <memory>

class DrawNodeEx;
class NewPARTKivo2D;
struct ZUIPreloadIntroPimpl;
namespace Scena {
class Action;
class Sprite;
} // namespace Scena

// The first scene of every launch, a scripted scene without input: on a beige screen Vivav
// (a random hat and colouring) runs in from the left edge to a spike grill, strikes his win
// pose, steps onto the grill, which fires, and jumps up kicking with a spike sound; the screen
// turns white and the main-menu scene takes over on its title splash through an upward tile
// fade. PART, with a random face, runs on the spot beside the grill. Main thread only.
class ZUIPreloadIntro : public Scena::Scene {
public:
    static constexpr float kStageScale = 0.4f;
    // Vivav's run, in stage units a second.
    static constexpr float kRunSpeed = 750.0f;
    static constexpr float kStepSeconds = 0.10666667f;
    static constexpr float kWaitSeconds = 0.6666667f;
    static constexpr float kCurtainSeconds = 0.4f;
    static constexpr float kHandOverSeconds = 0.25f;
    static constexpr float kSpikeFrameSeconds = 1.0f / 24.0f;
    static constexpr int kHats = 32;

    static ZUIPreloadIntro* create();
    ZUIPreloadIntro();
    ~ZUIPreloadIntro() override;
    bool init() override;
    const char* getTypeName() const override { return "ZUIPreloadIntro"; }

    const ZUIPreloadIntroPimpl& GetPimpl() const { return *m_pimpl; }
    Scena::Node* GetStage() const { return m_stage; }
    Scena::Sprite* GetGrill() const { return m_grill; }
    NewPARTKivo2D* GetPart() const { return m_part; }
    DrawNodeEx* GetCurtain() const { return m_curtain; }
    // Null until the grill fires.
    Scena::Sprite* GetSpikes() const { return m_spikes; }

private:
    void FireGrill();

    std::unique_ptr<ZUIPreloadIntroPimpl> m_pimpl;
    Scena::Node* m_stage = nullptr;
    Scena::Sprite* m_grill = nullptr;
    NewPARTKivo2D* m_part = nullptr;
    DrawNodeEx* m_curtain = nullptr;
    Scena::Sprite* m_spikes = nullptr;
    Scena::Action* m_runLoop = nullptr;
};
