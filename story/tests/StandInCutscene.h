#pragma once

#include "story/cutscenes/Cutscene.h"

#include <string>

class StandInCutscenePart;

// The smallest cutscene, for the base's tests: one part that loads and fades in, then the
// scene waits for the player's skip, which runs the end action. Its creation is logged with
// what it stands for. Main thread only.
class StandInCutscene : public Cutscene {
public:
    static StandInCutscene* create(const std::string& what);

    using Cutscene::init;
    bool init(const std::string& what);
    const char* getTypeName() const override { return "StandInCutscene"; }

    bool IsLoaded() const override;
    void CreateAndPlayFullScene() override;
    void Layout() override;

    StandInCutscenePart* GetPart() const { return m_part; }
    bool HasStartedChain() const { return m_chainStarted; }

private:
    StandInCutscenePart* m_part = nullptr;
    bool m_chainStarted = false;
};
