#pragma once

#include <string>
#include <vector>

// The pictures each cutscene part needs before it can build itself, as file names under the
// part's own folder, in loading order.
namespace CutSceneAssets {

extern const std::vector<std::string> g_cutsceneGameShopAssets;
extern const std::vector<std::string> g_cutscenelargeFaceAssets;
extern const std::vector<std::string> g_cutscenePoleHitAssets;
extern const std::vector<std::string> g_cutsceneShopWindowAssets;
extern const std::vector<std::string> g_cutsceneJarGalleryAssets;
extern const std::vector<std::string> g_cutsceneMoneyGrabAssets;
extern const std::vector<std::string> g_cutsceneVizHurtAssets;

} // namespace CutSceneAssets
