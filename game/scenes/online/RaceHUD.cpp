/*
 * Polls the race state every frame and turns its changes into announcements, while rankings and
 * player count are looked at on a slower timer. The badges belong to the row, looked up by client
 * id, and RefreshRankings moves them to the places the race's ranking list gives. Without a race
 * state the HUD still shows its header and creates badges, but neither orders them nor announces
 * anything.
 */
#include "game/scenes/online/RaceHUD.h"

#include "core/elements/states/RaceModeState.h"
#include "core/session/records/PlayerInfoManager.h"
#include "core/session/scores/ScoreInterpolator.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Label.h"
#include "engine/scenes/Director.h"
#include "game/scenes/online/Announcements.h"
#include "game/scenes/online/PlayerColors.h"
#include "ui/layout/RLM.h"

#include <utility>

RaceHUD* RaceHUD::create(Zaro::PlayerInfoManager& players, unsigned int instanceId,
                         const std::string& password, Zaro::ScoreInterpolator& scores,
                         Zaro::RaceModeState* race) {
    return Scena::createConstructed<RaceHUD>(players, instanceId, password, scores, race);
}

RaceHUD::RaceHUD(Zaro::PlayerInfoManager& players, unsigned int instanceId, std::string password,
                 Zaro::ScoreInterpolator& scores, Zaro::RaceModeState* race)
    : m_players(players), m_instanceId(instanceId), m_password(std::move(password)),
      m_scores(scores), m_race(race) {}

RaceHUD::~RaceHUD() {
    // Registered in init, so a HUD destroyed without having left a scene still has to be taken out
    // here, or the layout list would keep a dangling pointer.
    RLM::RemoveLayoutable(this);
}

bool RaceHUD::init() {
    if (!Node::init()) {
        return false;
    }
    scheduleUpdate();
    // Zero counts as already announced. A HUD made when the race is in state 4 sees a difference
    // on its first frame and plays "Go!" at once.
    m_lastState = 0;
    m_header.AddButton(*this, &m_exitProcedure);
    m_header.PlaceButton();
    for (const auto& [clientId, info] : m_players.GetRaw()) {
        AddPlayer(clientId);
    }
    // Comes after PlaceButton, since the instance label takes its position from the button.
    m_header.AddInstanceLabels(*this, m_instanceId, m_password, 2);
    m_header.UpdatePlayerCountLabel(m_players.GetCount());
    RLM::AddLayoutable(this);
    // Needs the badges added above; with an empty row it would return without placing any.
    Layout();
    return true;
}

void RaceHUD::onExit() {
    Node::onExit();
    RLM::RemoveLayoutable(this);
}

void RaceHUD::AddPlayer(unsigned int clientId) {
    // A player added twice gives up the earlier badge first, so the row keeps one per client id.
    m_badges.Remove(clientId);
    RaceRankHUD* badge = RaceRankHUD::create("hud_multi_death_front.png");
    if (badge == nullptr) {
        return;
    }
    badge->setScale(0.3f);
    badge->SetPlayerName(m_players.GetPlayerInfo(clientId).nickname);
    badge->SetPlayerColor(GetPlayerColor(clientId));
    addChild(badge);
    m_badges.Append(clientId, badge);
}

void RaceHUD::RemovePlayer(unsigned int clientId) {
    m_badges.Remove(clientId);
    m_scores.RemoveClientID(clientId);
    m_badges.ForgetLastWhenEmpty();
}

void RaceHUD::RefreshRankings() {
    if (m_badges.GetRow().empty() || m_race == nullptr) {
        return;
    }
    const Scena::Size visible = Scena::Director::getInstance().getVisibleSize();
    const float firstWidth = m_badges.GetRow().front()->getBoundingBox().size.width;
    for (size_t rank = 0; rank < m_race->rankings.size(); ++rank) {
        // The list holds client ids in finishing order, so the index is the zero-based rank. An id
        // without a badge is skipped but its slot stays empty, as the others are placed by their
        // own index.
        RaceRankHUD* badge = GetBadge(m_race->rankings[rank]);
        if (badge == nullptr) {
            continue;
        }
        badge->SetRank(static_cast<unsigned int>(rank));
        // Ends a move still running from an earlier refresh, which would otherwise pull the badge
        // towards its old place against the new move.
        badge->stopAllActions();
        // Rank 0 is the rightmost and later ranks go left. With badges 60 wide the step is 100, so
        // ranks 0, 1 and 2 sit 70, 170 and 270 points from the right edge.
        const float x = visible.width - 70.0f -
                        (badge->getBoundingBox().size.width + 40.0f) * static_cast<float>(rank);
        badge->runAction(Scena::EaseOut::create(
            Scena::MoveTo::create(0.1f, Scena::Vec2(x, visible.height - firstWidth / 2.0f - 20.0f)),
            2.0f));
    }
    // Remembered so that update refreshes only after the order has changed.
    m_shownRankings = m_race->rankings;
}

void RaceHUD::update(float dt) {
    if (m_race == nullptr) {
        return;
    }
    const auto state = static_cast<uint8_t>(m_race->state);
    // Compares with the last state seen, so each phase is announced once on entry; a phase that
    // comes and goes between two frames is not announced.
    if (state != m_lastState) {
        PlayState(state);
        m_lastState = state;
    }
    m_rankingTimer += dt;
    if (m_rankingTimer < m_rankingInterval) {
        return;
    }
    m_rankingTimer = 0.0f;
    if (m_race->rankings != m_shownRankings) {
        RefreshRankings();
    }
    m_header.UpdatePlayerCountLabel(m_players.GetCount());
}

void RaceHUD::PlayState(uint8_t state) {
    // The animations below dereference the labels, so both must exist before the switch.
    SetupStatusTexts();
    switch (state) {
    case 1:
        CreateCountDownAnim("Starting in...\n3");
        break;
    case 2:
        CreateCountDownAnim("Starting in...\n2");
        break;
    case 3:
        CreateCountDownAnim("Starting in...\n1");
        break;
    case 4:
        CreateGoAnim();
        break;
    case 5:
        CreateFinishedAnim("1st finished!");
        break;
    case 6:
        CreateFinishedAnim("2nd finished!");
        break;
    case 7:
        CreateFinishedAnim("3rd finished!");
        break;
    case 8:
        CreateFinishedAnim("Another finished!");
        break;
    default:
        break;
    }
}

void RaceHUD::SetupStatusTexts() {
    const auto make = [this] {
        Scena::Label* label = Scena::Label::createWithTTF("", "fonts/riffic.ttf", 110.0f);
        label->setTextColor({255, 133, 0, 255});
        label->enableShadow({48, 33, 12, 255}, Scena::Size(5.0f, -5.0f), 0);
        addChild(label);
        return label;
    };
    // Each label is made once and then reused with new text, so repeated announcements add no
    // nodes.
    if (m_countdownLabel == nullptr) {
        m_countdownLabel = make();
        m_countdownLabel->setHorizontalAlignment(Scena::TextHAlignment::Center);
    }
    if (m_bannerLabel == nullptr) {
        m_bannerLabel = make();
    }
}

void RaceHUD::CreateCountDownAnim(const std::string& text) {
    PlayPopAnnouncement(*m_countdownLabel, text);
}

void RaceHUD::CreateGoAnim() {
    PlayDartAnnouncement(*m_bannerLabel, "Go!", 0.1f, 0.8f, 50.0f);
}

void RaceHUD::CreateFinishedAnim(const std::string& text) {
    PlayDartAnnouncement(*m_bannerLabel, text, 0.2f, 0.5f, 25.0f);
}
