#pragma once

#include "story/cutscenes/Cutscene.h"
#include "story/cutscenes/EndingCutSceneType.h"

#include <cstdint>

namespace Scena {
class FiniteTimeAction;
} // namespace Scena

class CutSceneJarGallery;
class CutSceneMoneyGrab;
class CutSceneVizHurt;
class CutsceneCredits;
class CutsceneEndingPartJars;

// The story's close: the money-grab or the Viz-hurt opening, the jar machine and the jar
// gallery, then the end-of-story credits roll, all to the credits music, which starts once
// with the chain and stops when the scene's exit transition starts. Nothing in the chain
// runs the end action: after the roll the scene waits for the two-press skip. A part the
// chain removes is forgotten with it. Main thread only.
class EndingCutscene : public Cutscene {
public:
    static constexpr const char* kMusic = "sound/music/credits.mp3";

    static EndingCutscene* create(EndingCutSceneType type);
    ~EndingCutscene() override;

    using Cutscene::init;
    bool init(EndingCutSceneType type);
    const char* getTypeName() const override { return "EndingCutscene"; }
    void onExitTransitionDidStart() override;

    bool IsLoaded() const override;
    void CreateAndPlayFullScene() override;
    void Layout() override;

    // False when a part cannot be made.
    bool SetupScenes();
    void CreateAndPlayMoneyGrab();
    void CreateAndPlayVizHurt();

    EndingCutSceneType GetType() const { return static_cast<EndingCutSceneType>(m_type); }
    // Null in the other ending, and once the chain has removed the part.
    CutSceneMoneyGrab* GetMoneyGrab() const { return m_moneyGrab; }
    CutSceneVizHurt* GetVizHurt() const { return m_vizHurt; }
    CutsceneEndingPartJars* GetJarMachine() const { return m_jarMachine; }
    CutSceneJarGallery* GetJarGallery() const { return m_jarGallery; }
    CutsceneCredits* GetCredits() const { return m_credits; }
    int32_t GetMusicId() const { return m_musicId; }
    bool HasStartedChain() const { return m_chainStarted; }

private:
    // The chain after the opening part: the jar machine, the gallery and the credits.
    void RunChain(Scena::Node* opening, Scena::FiniteTimeAction* openingAction);

    CutSceneMoneyGrab* m_moneyGrab = nullptr;
    CutSceneVizHurt* m_vizHurt = nullptr;
    CutsceneEndingPartJars* m_jarMachine = nullptr;
    CutSceneJarGallery* m_jarGallery = nullptr;
    CutsceneCredits* m_credits = nullptr;
    uint8_t m_type = MoneyGrab;
    int32_t m_musicId = -1;
    bool m_chainStarted = false;
};
