#pragma once

#include "story/cutscenes/CutScenePart.h"

namespace Scena {
class FiniteTimeAction;
class Sprite;
} // namespace Scena

// The one part of the base's test cutscene: it loads the game shop's pictures and shows the
// shop's background. Main thread only.
class StandInCutscenePart : public CutScenePart {
public:
    static StandInCutscenePart* create();
    StandInCutscenePart();
    const char* getTypeName() const override { return "StandInCutscenePart"; }

    // The part plays no sounds.
    static void PreloadAudio() {}
    // Hidden background.
    void Set0();
    // The background fading in.
    Scena::FiniteTimeAction* Play0To1();

    Scena::Sprite* GetBackground() const { return m_background; }

protected:
    void PreloadSounds() override { PreloadAudio(); }
    void BuildAssets() override;

private:
    Scena::Sprite* m_background = nullptr;
};
