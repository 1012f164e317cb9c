#include "ui/layout/RLM.h"

#include "engine/scenes/Director.h"
#include "ui/layout/Layoutable.h"
#include "ui/layout/RLMScreenLayout.h"

#include <algorithm>

float g_resolutionRatio = 1.0f;
std::vector<Layoutable*> g_layoutables;

namespace {

// Any program that lays screens out with RLM has it take the settings' layout calls from the
// start, before the launch applies the settings.
[[maybe_unused]] const bool g_installedInShell = RLMScreenLayout::Install();

} // namespace

namespace {

constexpr Scena::Size kDesignResolution{1024.0f, 576.0f};
constexpr float kAssetScale = 0.4f;
// A screen ratio this little above the design ratio still counts as 16:9.
constexpr float kWiderTolerance = 0.001f;

Scena::Size Divided(const Scena::Size& size, float scale) {
    return {size.width / scale, size.height / scale};
}

} // namespace

void RLM::SetResolution(int width, int height) {
    // A window being created or minimised can report an empty side; the layout of the last
    // real size stands.
    if (width < 1 || height < 1) {
        return;
    }
    const auto [shorter, longer] = std::minmax(width, height);
    g_resolutionRatio = static_cast<float>(longer) / static_cast<float>(shorter);
    Scena::Director::getInstance().setDesignResolutionSize(
        kDesignResolution.height * g_resolutionRatio, kDesignResolution.height,
        Scena::ResolutionPolicy::NoBorder);
    // A copy, so that a layout that registers or removes others does not disturb the walk.
    const std::vector<Layoutable*> entries = g_layoutables;
    for (Layoutable* layoutable : entries) {
        layoutable->Layout();
    }
}

const Scena::Size& RLM::GetDesignResolution() {
    return kDesignResolution;
}

void RLM::AddLayoutable(Layoutable* layoutable) {
    if (std::find(g_layoutables.begin(), g_layoutables.end(), layoutable) == g_layoutables.end()) {
        g_layoutables.push_back(layoutable);
    }
}

void RLM::RemoveLayoutable(Layoutable* layoutable) {
    std::erase(g_layoutables, layoutable);
}

void RLM::ClearLayoutable() {
    g_layoutables.clear();
}

float RLM::GetScreenDesignRatio() {
    return kDesignResolution.width / kDesignResolution.height;
}

float RLM::GetAssetScale() {
    return kAssetScale;
}

float RLM::GetStandardScaleRatio(float x) {
    return x * std::min(g_resolutionRatio / GetScreenDesignRatio(), 1.0f);
}

float RLM::GetStandardAssetScale() {
    return GetStandardScaleRatio(kAssetScale);
}

Scena::Size RLM::GetStandardScaledVisibleSize() {
    return GetScaledVisibleSize(kAssetScale);
}

Scena::Size RLM::GetScaledVisibleSize(float scale) {
    return Divided(Scena::Director::getInstance().getVisibleSize(), scale);
}

Scena::Size RLM::GetStandardScaleDesignResolution() {
    return Divided(kDesignResolution, kAssetScale);
}

Scena::Size RLM::GetMonitorSize() {
    return Scena::Director::getInstance().getFrameSize();
}

bool RLM::IsScreenWiderThanDesignRatio() {
    return g_resolutionRatio - kWiderTolerance > GetScreenDesignRatio();
}
