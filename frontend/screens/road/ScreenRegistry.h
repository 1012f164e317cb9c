#pragma once

#include <functional>
#include <string>
#include <vector>

class ZUICoreButton;
namespace Scena {
class Scene;
} // namespace Scena

// Every screen of the road with its way back, so that each one can be reached, laid out and
// left the same way: what builds a scene showing it, its back button in that scene, and
// where back leads, as DescribeScreen names a running scene. Main thread only.
struct RoadScreen {
    std::string name;
    std::function<Scena::Scene*()> create;
    std::function<ZUICoreButton*(Scena::Scene&)> backButton;
    std::string backTarget;
};

// Built on first use.
const std::vector<RoadScreen>& RoadScreens();

// "ZUIMainMenuScene:" and the layer's screen for the main-menu scene, else the scene's type
// name.
std::string DescribeScreen(const Scena::Scene& scene);
