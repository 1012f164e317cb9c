/*
 * Builds the credits screen as a set of child nodes and wires each button to what it does.
 * Creation settles the platform first, since that decides which store buttons exist; the children
 * are then made, and a single layout pass at the end places them. Any of these children may be
 * missing, so later code tests the pointers before using them. The back button swaps the running
 * scene for the main menu, while the link buttons open a web address and leave the scene running.
 * The music started during creation is tied to the scene by its id and stops when the scene begins
 * to leave.
 */
#include "frontend/screens/credits/ZUICreditsScene.h"

#include "app/AudioEngineEx.h"
#include "app/SceneHop.h"
#include "engine/nodes/DrawNode.h"
#include "engine/scenes/Application.h"
#include "engine/scenes/Director.h"
#include "engine/widgets/Button.h"
#include "frontend/screens/credits/CreditsLinks.h"
#include "frontend/screens/mainmenu/ZUIMainMenuScene.h"
#include "story/cutscenes/CutsceneCredits.h"
#include "ui/buttons/ZUICoreButton.h"
#include "ui/buttons/ZUICoreButtonProperties.h"
#include "ui/layout/RLM.h"
#include "ui/platform/PlatformSpecific.h"

#include <array>

namespace {

constexpr float kDesignWidth = 1024.0f;
constexpr float kLeftColumnX = 50.0f;
constexpr float kRightColumnX = 974.0f;
// Slot heights from top to bottom, 75 apart. The discs behind the buttons have a radius of 45, so
// neighbours overlap by 15 and read as one column.
constexpr std::array<float, 4> kSlotY{390.0f, 315.0f, 240.0f, 165.0f};
constexpr float kBackMargin = 30.0f;
constexpr unsigned kDiscSegments = 40;
constexpr SceneHop kBackHop{SceneHop::Kind::FromBottom, 0.35f};

void BackToMainMenu() {
    ReplaceRunningScene(ZUIMainMenuScene::create(ZUIMainMenuScene::Menu), kBackHop, "main menu");
}

} // namespace

ZUICreditsScene* ZUICreditsScene::create() {
    return create(PlatformSpecific::GetSystemPlatform());
}

ZUICreditsScene* ZUICreditsScene::create(Zaro::PlayerSystemPlatform platform) {
    return Scena::createObject<ZUICreditsScene>(platform);
}

ZUICreditsScene::~ZUICreditsScene() = default;

// A code outside 0 to 6 gives an empty list, which leaves the website button alone in the left
// column.
std::vector<std::string> ZUICreditsScene::StoreFramesOf(Zaro::PlayerSystemPlatform platform) {
    switch (platform) {
    case 5:
        return {"android.png"};
    case 4:
        return {"apple.png"};
    case 0:
    case 1:
    case 2:
    case 3:
    case 6:
        return {"steam.png", "android.png", "apple.png"};
    default:
        return {};
    }
}

// Returns null when the button cannot be made; init stores that null and the later loops skip it.
Scena::Button* ZUICreditsScene::MakeLinkButton(const std::string& frame) {
    Scena::Button* button = Scena::Button::create(frame, frame);
    if (button == nullptr) {
        return nullptr;
    }
    button->setPressedActionEnabled(true);
    // The listener captures its own copy of the address, because a click comes long after this
    // function has returned.
    const std::string address(CreditsLinkOf(frame));
    button->addClickEventListener([address](Scena::Ref*) { Scena::Platform::openURL(address); });
    return button;
}

bool ZUICreditsScene::init(Zaro::PlayerSystemPlatform platform) {
    if (!Scene::init()) {
        return false;
    }
    m_dotLayer = Scena::DrawNode::create(2.0f);
    if (m_dotLayer != nullptr) {
        addChild(m_dotLayer);
    }
    // The roll paints the whole screen; behind the discs, so they show.
    m_creditsRoll = CutsceneCredits::create(CutsceneCredits::MenuCredits);
    if (m_creditsRoll != nullptr) {
        m_creditsRoll->Play();
        addChild(m_creditsRoll, -1);
    }

    m_websiteButton = MakeLinkButton("website.png");
    for (const std::string& store : StoreFramesOf(platform)) {
        Scena::Button* button = MakeLinkButton(store);
        if (store == "steam.png") {
            m_storeButtonA = button;
        } else if (store == "android.png") {
            m_storeButtonB = button;
        } else {
            m_storeButtonC = button;
        }
    }
    m_twitterButton = MakeLinkButton("twitter.png");
    m_facebookButton = MakeLinkButton("facebook.png");
    m_discordButton = MakeLinkButton("discord.png");
    m_tumblrButton = MakeLinkButton("tumblr.png");
    // GetLinkButtons leaves out the null members, so addChild receives real buttons only.
    for (Scena::Button* button : GetLinkButtons()) {
        addChild(button);
    }

    m_backButton =
        ZUICoreButton::create(g_coreButtons.at(ZUICoreButtonType::Standard), "icon_back.png");
    if (m_backButton != nullptr) {
        m_backButton->SetCallback(BackToMainMenu);
        addChild(m_backButton);
    }

    m_musicId =
        AudioEngineEx::Get().PlayMusicChainLastLoop({kIntroMusic, kLoopMusic}, kMusicVolume, 1.0f);
    // Comes last because it places the nodes created above and draws a disc for each link button.
    Layout();
    return true;
}

std::vector<Scena::Button*> ZUICreditsScene::GetLinkButtons() const {
    std::vector<Scena::Button*> buttons;
    for (Scena::Button* button :
         {m_storeButtonA, m_storeButtonB, m_storeButtonC, m_websiteButton, m_twitterButton,
          m_facebookButton, m_discordButton, m_tumblrButton}) {
        if (button != nullptr) {
            buttons.push_back(button);
        }
    }
    return buttons;
}

// Positions are absolute and the discs are redrawn, so a second call does not add offsets to the
// first.
void ZUICreditsScene::Layout() {
    const Scena::Size visible = Scena::Director::getInstance().getVisibleSize();
    // The width beyond the design's 1024 on a wide screen: 1280 gives d = 256, which moves the
    // right column out by 256 and the roll by 128.
    const float d = RLM::IsScreenWiderThanDesignRatio() ? visible.width - kDesignWidth : 0.0f;
    const float r = RLM::GetStandardScaleRatio(1.0f);

    if (m_creditsRoll != nullptr) {
        m_creditsRoll->setScale(RLM::GetStandardAssetScale());
        // On a screen narrower than the design, the roll moves up by half of the height the ratio
        // leaves over: r = 0.8 and a height of 1000 give 100.
        if (RLM::GetScreenRatio() < RLM::GetScreenDesignRatio()) {
            m_creditsRoll->setPositionY((1.0f - r) * visible.height / 2.0f);
        }
        if (d > 0.0f) {
            m_creditsRoll->setPositionX(d / 2.0f);
        }
    }

    // The left column closes up: slot advances only for a button that exists. With the Apple store
    // alone, the website takes 390 and the store 315.
    std::size_t slot = 0;
    for (Scena::Button* button :
         {m_websiteButton, m_storeButtonA, m_storeButtonC, m_storeButtonB}) {
        if (button != nullptr && slot < kSlotY.size()) {
            button->setPosition(kLeftColumnX * r, kSlotY[slot++]);
        }
    }
    slot = 0;
    for (Scena::Button* button :
         {m_twitterButton, m_facebookButton, m_discordButton, m_tumblrButton}) {
        if (button != nullptr) {
            button->setPosition(d + kRightColumnX * r, kSlotY[slot]);
        }
        // Advances even for a missing button, so the right column keeps a gap and the others hold
        // their places.
        ++slot;
    }

    if (m_dotLayer != nullptr) {
        // Without this, each new layout would leave the discs of the previous one on the layer.
        m_dotLayer->clear();
        for (Scena::Button* button : GetLinkButtons()) {
            m_dotLayer->drawSolidCircle(button->getPosition(), kDiscRadius, 0.0f, kDiscSegments,
                                        Scena::Color4F{0.0f, 0.0f, 0.0f, 1.0f});
        }
    }

    if (m_backButton != nullptr) {
        const float scale = RLM::GetAssetScale();
        m_backButton->setScale(scale);
        // The content size is unscaled, hence the factor. A width of 100 at scale 0.5 puts the
        // centre at 25 + 30 = 55, which leaves 30 free at the edge.
        const Scena::Size& size = m_backButton->getContentSize();
        m_backButton->setPosition(size.width * scale / 2.0f + kBackMargin,
                                  visible.height - size.height * scale / 2.0f - kBackMargin);
    }
}

// Replaces the jump to the main menu set in init; does nothing when there is no back button.
void ZUICreditsScene::SetBackButtonCallback(std::function<void()> callback) {
    if (m_backButton != nullptr) {
        m_backButton->SetCallback(std::move(callback));
    }
}

void ZUICreditsScene::onExitTransitionDidStart() {
    Scene::onExitTransitionDidStart();
    if (m_musicId != -1) {
        AudioEngineEx::Get().StopMusic(m_musicId);
        // Clearing the id keeps a repeated exit from stopping the same id twice.
        m_musicId = -1;
    }
}
