#pragma once

#include "engine/base/Geometry.h"
#include "frontend/screens/arcade/ArcadeSceneCreators.h"
#include "frontend/screens/tests/ScreensTestFixture.h"

#include <cstdint>
#include <string>
#include <vector>

class ZUIArcadePanel;
class ZUIRotateButtonMenu;
class ZUISkewedExpandableButton;

namespace ScreensTesting {

// The arcade page as the scene road opens it (the main-menu scene with the arcade panel in
// place), with the stored LAST_ARCADE_INDEX the test gives, and the modes' scene creators
// replaced by ones that note what they were asked for and make a plain scene. The real
// creators come back at the end.
class ArcadeTest : public ScreensTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a new arcade page as the first scene and lets its first frame pass.
    ZUIArcadePanel* Open(uint32_t storedIndex);
    // Until the column has opened out of its origin and settled.
    void LetTheColumnOpen();
    ZUIArcadePanel* Panel() const;
    ZUIRotateButtonMenu* Carousel() const;
    ZUISkewedExpandableButton* Button(std::size_t mode) const;
    // World units per carousel unit, vertically.
    float CarouselScale() const;
    // A touch from the point moved up by `units` carousel units in ten steps, then released
    // there.
    void Drag(const Scena::Vec2& from, float units);
    // The index of the one expanded button, or -1.
    int ExpandedButton() const;

    // What the recording creators were asked for, one line per call.
    std::vector<std::string> m_created;
    std::vector<Scena::Scene*> m_made;
};

} // namespace ScreensTesting
