#pragma once

#include "core/session/records/PlayerInfo.h"
#include "engine/scenes/Scene.h"
#include "ui/layout/Layoutable.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CutsceneCredits;
class ZUICoreButton;
namespace Scena {
class Button;
class DrawNode;
} // namespace Scena

// The credits: the roll over the whole screen, the race music, round link buttons to the
// project's pages (left: the site and the stores of the platform; right: the four community
// pages) over black discs, and a back button to the main menu. Main thread only.
class ZUICreditsScene : public Scena::Scene, public Layoutable {
public:
    static constexpr const char* kIntroMusic = "sound/music/race_intro.mp3";
    static constexpr const char* kLoopMusic = "sound/music/race.mp3";
    static constexpr float kMusicVolume = 0.4f;
    static constexpr float kDiscRadius = 45.0f;

    // For this build's platform.
    static ZUICreditsScene* create();
    // For a platform code's stores.
    static ZUICreditsScene* create(Zaro::PlayerSystemPlatform platform);
    ~ZUICreditsScene() override;
    using Scena::Scene::init;
    bool init(Zaro::PlayerSystemPlatform platform);
    const char* getTypeName() const override { return "ZUICreditsScene"; }
    void onExitTransitionDidStart() override;
    void Layout() override;

    void SetBackButtonCallback(std::function<void()> callback);

    // The store pictures a platform code shows.
    static std::vector<std::string> StoreFramesOf(Zaro::PlayerSystemPlatform platform);

    Scena::Button* GetStoreButtonA() const { return m_storeButtonA; }
    Scena::Button* GetStoreButtonB() const { return m_storeButtonB; }
    Scena::Button* GetStoreButtonC() const { return m_storeButtonC; }
    Scena::Button* GetWebsiteButton() const { return m_websiteButton; }
    Scena::Button* GetTwitterButton() const { return m_twitterButton; }
    Scena::Button* GetFacebookButton() const { return m_facebookButton; }
    Scena::Button* GetDiscordButton() const { return m_discordButton; }
    Scena::Button* GetTumblrButton() const { return m_tumblrButton; }
    ZUICoreButton* GetBackButton() const { return m_backButton; }
    int32_t GetMusicId() const { return m_musicId; }
    CutsceneCredits* GetCreditsRoll() const { return m_creditsRoll; }
    Scena::DrawNode* GetDotLayer() const { return m_dotLayer; }
    // Every link button made, in the order they were added.
    std::vector<Scena::Button*> GetLinkButtons() const;

private:
    Scena::Button* MakeLinkButton(const std::string& frame);

    Scena::Button* m_storeButtonA = nullptr;
    Scena::Button* m_storeButtonB = nullptr;
    Scena::Button* m_websiteButton = nullptr;
    Scena::Button* m_twitterButton = nullptr;
    Scena::Button* m_facebookButton = nullptr;
    Scena::Button* m_discordButton = nullptr;
    Scena::Button* m_storeButtonC = nullptr;
    Scena::Button* m_tumblrButton = nullptr;
    ZUICoreButton* m_backButton = nullptr;
    int32_t m_musicId = -1;
    CutsceneCredits* m_creditsRoll = nullptr;
    Scena::DrawNode* m_dotLayer = nullptr;
};
