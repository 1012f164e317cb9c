/*
 * Holds what the online play scenes share: ownership of the client, the ways out of a game, the
 * sliding monitor menus, spectating and sound. A normal exit sends a request with the next client
 * update and checks after a delay whether the game has ended, offering a popup if not. ManualExit
 * is the blocking way, used when the scene goes away without a request having been made.
 * m_exitRequested and m_gameOver tie these paths together, so their order within each method
 * matters. On teardown the in-game scene has to go before the client it points at.
 */
#include "game/scenes/online/MultiplayerInGameSceneBase.h"

#include "app/AudioEngineEx.h"
#include "app/KivoCharacterSaver.h"
#include "app/PositionAudioEngine.h"
#include "core/session/protocol/CommandID.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/EngineLog.h"
#include "engine/nodes/Label.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/Transition.h"
#include "frontend/medals/ZUIMonitorMenu.h"
#include "game/characters/CharacterCustomizer.h"
#include "game/scenes/ingame/PauseMenuPlaces.h"
#include "game/scenes/nodes/KivoNodeMediator.h"
#include "game/scenes/online/KivoMultiplayerInGameScene.h"
#include "online/ConnectionHelpers.h"
#include "online/NetworkedZaroClient.h"
#include "ui/layout/RLM.h"
#include "ui/widgets/ZUIPopup.h"

#include <chrono>
#include <exception>
#include <thread>

namespace {

// Game time for one update of ManualExit; it equals the real pause of 30 ms between updates, so
// both clocks advance at about the same rate.
constexpr float kTickSeconds = 0.03f;
constexpr auto kManualExitPause = std::chrono::milliseconds(30);
constexpr const char* kFont = "fonts/riffic.ttf";
const Scena::Color4B kMonitorColour{92, 209, 168, 225};

// Where an open menu rests, a little left of and below the centre. A visible area of 1920 by 1080
// at origin (0, 0) gives (930, 470).
Scena::Vec2 MenuRest() {
    Scena::Director& director = Scena::Director::getInstance();
    const Scena::Vec2 origin = director.getVisibleOrigin();
    const Scena::Size visible = director.getVisibleSize();
    return Scena::Vec2(origin.x + visible.width / 2 - 30.0f, origin.y + visible.height / 2 - 70.0f);
}

} // namespace

MultiplayerInGameSceneBase::MultiplayerInGameSceneBase(const std::string& mapFile,
                                                       std::unique_ptr<NetworkedZaroClient>& holder)
    : m_client(std::move(holder)), m_mapFile(mapFile) {}

MultiplayerInGameSceneBase::~MultiplayerInGameSceneBase() {
    if (m_client != nullptr) {
        // The pumps below must not call back into this half-destroyed scene.
        m_client->SetExitCallback({});
        m_client->SetZaroGameNotifier(nullptr);
    }
    // The presentations read the players' records and units, which the exit's pumps remove
    // without a notifier to tell them: they go first.
    DestroyInGameScene();
    // Does nothing if an exit was requested before; otherwise it needs the client, which is
    // therefore still alive here.
    ManualExit();
}

// Turns both kinds of failure, a false result and an exception, into one text that starts with the
// map file, and logs it.
bool MultiplayerInGameSceneBase::InitOrExplain(std::string& failure) {
    try {
        if (init()) {
            return true;
        }
        failure = m_mapFile + ": the scene could not be made";
    } catch (const std::exception& error) {
        failure = m_mapFile + ": " + error.what();
    }
    Scena::logMessage(Scena::LogLevel::Error, "the online game could not be set up: " + failure);
    return false;
}

// Undoes the constructor's taking of the client, so that a caller whose scene failed still has its
// connection. With no client here the holder is left untouched.
void MultiplayerInGameSceneBase::GiveClientBack(std::unique_ptr<NetworkedZaroClient>& holder) {
    if (m_client == nullptr) {
        return;
    }
    m_client->SetExitCallback({});
    m_client->SetZaroGameNotifier(nullptr);
    // The in-game scene points at the client; it goes first.
    DestroyInGameScene();
    // From here on m_client is null, so the destructor has nothing left to detach or pump.
    holder = std::move(m_client);
}

KivoMultiplayerInGameScene* MultiplayerInGameSceneBase::GetOnlineScene() const {
    // The cast holds for the scene that CreateOnlineScene installs, and a null pointer stays null.
    return static_cast<KivoMultiplayerInGameScene*>(GetInGameScene());
}

void MultiplayerInGameSceneBase::ExitProcedure() {
    m_exitRequested = true;
    if (m_client != nullptr) {
        // Only marks the request; it goes out with the client's next update, so updates must still
        // be running.
        m_client->SetNextUpdateRequestID(Zaro::CommandID::PlayerExit);
    }
    // Pressing exit repeatedly renews the request but leaves one check under way.
    if (m_checkPending) {
        return;
    }
    m_checkPending = true;
    runAction(Scena::Sequence::create({Scena::DelayTime::create(kExitCheckSeconds),
                                       Scena::CallFunc::create([this] { ExitCheck(); })}));
}

void MultiplayerInGameSceneBase::ExitCheck() {
    m_checkPending = false;
    // No popup when the game has ended in the meantime, when one is already open, or when the
    // check has been suppressed.
    if (m_gameOver || m_popupShown || m_exitCheckSuppressed) {
        return;
    }
    Scena::Label* label =
        Scena::Label::createWithTTF(kConnectionErrorText, "fonts/riffic.ttf", 40.0f, Scena::Size(),
                                    Scena::TextHAlignment::Center);
    if (label == nullptr) {
        return;
    }
    const Scena::Size visible = Scena::Director::getInstance().getVisibleSize();
    label->setPosition(visible.width / 2, visible.height / 2);
    m_popupShown = true;
    // The popup closes with this scene at the latest, so the callback never outlives it.
    ZUIPopup::CreateSimplePopup(
        label,
        [this] {
            m_popupShown = false;
            ReturnToMenu();
        },
        this);
}

void MultiplayerInGameSceneBase::ManualExit() {
    if (m_exitRequested) {
        return;
    }
    // Set before the updates below, as they can deliver the server's confirmation, whose handler
    // looks at this flag.
    m_gameOver = true;
    m_exitRequested = true;
    if (m_client == nullptr) {
        return;
    }
    m_client->SetNextUpdateRequestID(Zaro::CommandID::PlayerExit);
    // Blocks the calling thread for at least 30 ms per update, which gives the request time to go
    // out and an answer time to come in.
    for (int update = 0; update < kManualExitUpdates; ++update) {
        m_client->Update(kTickSeconds);
        std::this_thread::sleep_for(kManualExitPause);
    }
}

void MultiplayerInGameSceneBase::ManualExitWithReturnToMenu() {
    ManualExit();
    // ManualExit leaves the flag set, and ReturnToMenu stops early when it finds it so; clearing
    // it lets the disconnect and the change of scene happen.
    m_gameOver = false;
    ReturnToMenu();
}

void MultiplayerInGameSceneBase::onExitTransitionDidStart() {
    InGameSceneNode::onExitTransitionDidStart();
    // Joining a thread that was not started throws, hence the test. The join waits for the thread
    // to end before ManualExit goes on with the client.
    if (g_gameClientIOServiceThread.joinable()) {
        g_gameClientIOServiceThread.join();
    }
    ManualExit();
}

KivoMultiplayerInGameScene* MultiplayerInGameSceneBase::CreateOnlineScene() {
    // The root comes first because the in-game scene receives it in its constructor.
    SetRoot(std::make_unique<KivoNodeMediator>(this));
    auto scene =
        std::make_unique<KivoMultiplayerInGameScene>(GetRoot(), this, m_client.get(), m_mapFile);
    // Taken before the move; ownership passes to the base scene, and the caller gets a plain
    // pointer.
    KivoMultiplayerInGameScene* online = scene.get();
    SetInGameScene(std::move(scene));
    return online;
}

ZUIMonitorMenu* MultiplayerInGameSceneBase::CreateMonitor(Scena::Node* content) {
    ZUIMonitorMenu* menu = ZUIMonitorMenu::create();
    if (menu == nullptr) {
        return nullptr;
    }
    addChild(menu);
    menu->setScale(RLM::GetStandardAssetScale());
    menu->InitWithCustomNode(content, RandomPauseMenuTitle());
    menu->SetMonitorBackgroundColor(kMonitorColour);
    menu->SetReturnSpaceCallback([] {});
    return menu;
}

void MultiplayerInGameSceneBase::SlideIn(Scena::Node& menu) {
    const Scena::Vec2 rest = MenuRest();
    const Scena::Size visible = Scena::Director::getInstance().getVisibleSize();
    // Starts the menu well below the visible area. With a visible height and a scene box of 1080
    // the distance is 1080 + 540 + 100 = 1720, so a rest at y 470 means a start at y -1250.
    menu.setPosition(rest.x, rest.y - (visible.height + getBoundingBox().size.height / 2 + 100.0f));
    menu.runAction(Scena::MoveTo::create(kMenuSlideSeconds, rest));
}

void MultiplayerInGameSceneBase::SlideOut(Scena::Node& menu, std::function<void()> then) {
    const Scena::Vec2 rest = MenuRest();
    const Scena::Size visible = Scena::Director::getInstance().getVisibleSize();
    const Scena::Vec2 start(rest.x,
                            rest.y - (visible.height + getBoundingBox().size.height / 2 + 100.0f));
    // The callback runs before the menu removes itself, so pointers to the menu can be cleared
    // while it still exists.
    menu.runAction(Scena::Sequence::create({Scena::MoveTo::create(kMenuSlideSeconds, start),
                                            Scena::CallFunc::create(std::move(then)),
                                            Scena::RemoveSelf::create()}));
}

void MultiplayerInGameSceneBase::ShowOnlinePauseMenu(HomeIcon icon, std::function<void()> bottom) {
    if (IsPauseLocked()) {
        return;
    }
    // Taken before the menu is built, so another request meanwhile ends at the test above. It is
    // released if building fails, or by ResumeFromPauseMenu after the slide.
    SetPauseLock(true);
    Scena::Label* label =
        Scena::Label::createWithTTF("Quick!\nGet back to\nthe game!", kFont, 150.0f, Scena::Size(),
                                    Scena::TextHAlignment::Center);
    ZUIMonitorMenu* menu = CreateMonitor(label);
    if (menu == nullptr) {
        SetPauseLock(false);
        return;
    }
    SetPauseMenu(menu);
    menu->SetMiddleButtonIcon("icon_settings.png");
    menu->SetLeftTopButtonIcon("icon_back.png", Scena::Vec2(0.0f, 0.0f));
    if (icon == HomeIcon::Home) {
        menu->SetBottomButtonIcon("icon_home.png");
    }
    menu->SetLeftBottomButtonIcon("icon_credits.png");
    menu->RemoveTopButton();
    menu->SetMiddleButtonCallback([this] {
        // The settings take the place of the customizer, so a character changed there is put on
        // first.
        TakeCustomizedCharacter();
        ShowSettingsMenu();
    });
    menu->SetBottomButtonCallback(std::move(bottom));
    menu->SetLeftTopButtonCallback([this] { ResumeFromPauseMenu(); });
    menu->SetLeftBottomButtonCallback([this] { ShowCustomizer(); });
    SlideIn(*menu);
}

void MultiplayerInGameSceneBase::ShowCustomizer() {
    auto* menu = dynamic_cast<ZUIMonitorMenu*>(GetPauseMenu());
    // The cast also gives null when no pause menu is open, so one test covers both cases.
    if (menu == nullptr || m_client == nullptr) {
        return;
    }
    CharacterCustomizer* customizer = CharacterCustomizer::create(m_client->GetCollectableData());
    if (customizer == nullptr) {
        return;
    }
    // Remembered so that TakeCustomizedCharacter knows there may be a change to apply; the menu
    // shows the node.
    m_customizer = customizer;
    menu->SetCustomNode(customizer);
}

void MultiplayerInGameSceneBase::ResumeFromPauseMenu() {
    Scena::Node* menu = GetPauseMenu();
    if (menu == nullptr) {
        return;
    }
    // Menu pointer and lock are kept until the slide has ended, so no new pause menu can open over
    // the one moving out.
    SlideOut(*menu, [this] {
        SetPauseMenu(nullptr);
        SetPauseLock(false);
        TakeCustomizedCharacter();
    });
}

void MultiplayerInGameSceneBase::TakeCustomizedCharacter() {
    if (m_customizer != nullptr) {
        // The customizer edits the saved character; the own player takes it on now.
        if (auto* online = GetOnlineScene()) {
            online->SetCharacter(KivoCharacterSaver::MyCharacter);
        }
        // Cleared so that the character is applied once per opening of the customizer.
        m_customizer = nullptr;
    }
}

bool MultiplayerInGameSceneBase::IsSpectating() const {
    const Zaro::InGameScene* scene = GetInGameScene();
    return scene != nullptr && scene->GetSpectatorLooker() != nullptr &&
           scene->GetSpectatorLooker()->IsSpectating();
}

void MultiplayerInGameSceneBase::StartSpectating() {
    Zaro::InGameScene* scene = GetInGameScene();
    // Someone already spectating keeps the player being watched; a further Next would move the
    // view on.
    if (scene != nullptr && scene->GetSpectatorLooker() != nullptr && !IsSpectating()) {
        scene->GetSpectatorLooker()->Next();
    }
}

void MultiplayerInGameSceneBase::LeaveGame() {
    if (m_gameOver) {
        return;
    }
    // Marked before disconnecting, so a second call returns above and the client is disconnected
    // once.
    m_gameOver = true;
    if (m_client != nullptr) {
        m_client->Disconnect();
    }
    unscheduleUpdate();
}

void MultiplayerInGameSceneBase::StopSounds(bool stopMusic) {
    // An id of -1 means no music is playing. It is set back after the stop, so a repeated call
    // leaves the music engine alone; the effects are stopped in either case.
    if (stopMusic && m_musicId != -1) {
        AudioEngineEx::Get().StopMusic(m_musicId);
        m_musicId = -1;
    }
    AudioEngineEx::Get().StopAllEffect();
    PositionAudioEngine::Get().Reset();
}
