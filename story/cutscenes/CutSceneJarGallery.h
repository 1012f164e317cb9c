#pragma once

#include "story/cutscenes/CutScenePart.h"

#include <array>

namespace Scena {
class FiniteTimeAction;
class Sprite;
} // namespace Scena

class FrontJar;
class RearJar;

// The endings' jar gallery: six jars float behind a centre spot; the light comes on and the
// large centre jar drops into the spot and glows while every jar bobs. Main thread only.
class CutSceneJarGallery : public CutScenePart {
public:
    static CutSceneJarGallery* create();
    CutSceneJarGallery();
    const char* getTypeName() const override { return "CutSceneJarGallery"; }

    static void PreloadAudio() {}
    // The built places again, with Viz in the front jar; nothing before loading.
    void Set1();
    // The front jar above the frame and the light off; nothing before loading.
    void Set2();
    // From 6 s to just under 12 s, set by the slowest jar's floats.
    Scena::FiniteTimeAction* Play0To1();

    const std::array<RearJar*, 6>& GetRearJars() const { return m_rearJars; }
    FrontJar* GetFrontJar() const { return m_frontJar; }
    Scena::Sprite* GetCentreLight() const { return m_centreLight; }

protected:
    void BuildAssets() override;

private:
    void PlaceBuilt();

    std::array<RearJar*, 6> m_rearJars{};
    FrontJar* m_frontJar = nullptr;
    Scena::Sprite* m_centreLight = nullptr;
};
