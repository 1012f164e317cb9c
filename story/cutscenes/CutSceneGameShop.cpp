/*
 * Stages a meeting of two figures in front of a moving background. BuildAssets makes the three
 * pieces, Set1 and Set2 put them into fixed poses without animation, and Play0To1 builds one
 * action in which background, labels and both figures run side by side. Building that action
 * already starts a sound and adds the label and mark sprites, so build it just before running it,
 * with the starting pose already set.
 */
#include "story/cutscenes/CutSceneGameShop.h"

#include "app/AudioEngineEx.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Sprite.h"
#include "story/cutscenes/CutSceneAssets.h"
#include "story/cutscenes/CutSceneVizLarge.h"
#include "story/cutscenes/CutsceneMoves.h"
#include "story/cutscenes/VivavWalk.h"

using CutsceneMoves::Call;
using CutsceneMoves::On;
using CutsceneMoves::PlaceAt;
using CutsceneMoves::PlaySound;
using Scena::Vec2;

namespace {

const std::string kFolder = "2D/cutscenes/game_shop/";
// Shared by BuildAssets and Set1, so going back to Set1 undoes the shift that Play0To1 gives the
// background.
const Vec2 kBackgroundBuilt{-19.0f, -333.85f};
const Vec2 kNeutralFace{242.52f, 339.692f};
const Vec2 kNoticedFace{213.269f, 282.182f};

} // namespace

CutSceneGameShop* CutSceneGameShop::create() {
    return Scena::createObject<CutSceneGameShop>();
}

CutSceneGameShop::CutSceneGameShop()
    : CutScenePart(kFolder, CutSceneAssets::g_cutsceneGameShopAssets) {}

void CutSceneGameShop::PreloadAudio() {
    for (const char* sound : {kOutdoorSound, "sound/cutscene/whoosh.mp3",
                              "sound/cutscene/bubble.mp3", "sound/cutscene/alert.mp3"}) {
        AudioEngineEx::Preload(sound);
    }
}

void CutSceneGameShop::ShowNeutralFace() {
    m_vivav->CreateFace(PathOf("sc_vivav_walk_face_neutral.png"), kNeutralFace, 3);
}

void CutSceneGameShop::ShowNoticedFace() {
    m_vivav->CreateFace(PathOf("sc_vivav_walk_face_noticed.png"), kNoticedFace, 0);
}

void CutSceneGameShop::BuildAssets() {
    m_background = Scena::Sprite::create(PathOf("sc_game_shop_bg.png"));
    m_vivav = VivavWalk::create();
    m_viz = CutSceneVizLarge::create();
    if (m_background == nullptr || m_vivav == nullptr || m_viz == nullptr) {
        return;
    }
    PlaceAt(*m_background, kBackgroundBuilt);
    addChild(m_background);
    m_vivav->setPosition(1280.0f, 720.0f);
    ShowNeutralFace();
    addChild(m_vivav, 1);
    m_viz->setPosition(1280.0f, 720.0f);
    m_viz->SetFaceHappy();
    addChild(m_viz);
}

void CutSceneGameShop::Set1() {
    if (!IsLoaded()) {
        return;
    }
    ShowNeutralFace();
    PlaceAt(*m_vivav, Vec2(160.102f, 345.801f));
    m_viz->SetFaceHappy();
    PlaceAt(*m_viz, Vec2(721.084f, 681.779f));
    PlaceAt(*m_background, kBackgroundBuilt);
}

// Changes only the faces and the background; the two figures stay where they are. The background
// corner is the one Play0To1 ends on: -362.45 less the last 30 is -392.45.
void CutSceneGameShop::Set2() {
    if (!IsLoaded()) {
        return;
    }
    ShowNoticedFace();
    m_viz->SetFaceSpeaking();
    PlaceAt(*m_background, Vec2(-392.45f, -120.65f));
}

// A loaded part answers null and one that is not loaded a step of no length, so callers of the
// three methods below must accept both.
Scena::FiniteTimeAction* CutSceneGameShop::NoAnimation() const {
    return IsLoaded() ? nullptr : Scena::DelayTime::create(0.0f);
}

Scena::FiniteTimeAction* CutSceneGameShop::Play1To2() {
    return NoAnimation();
}

Scena::FiniteTimeAction* CutSceneGameShop::Play2To3() {
    return NoAnimation();
}

Scena::FiniteTimeAction* CutSceneGameShop::Play3To4() {
    return NoAnimation();
}

Scena::FiniteTimeAction* CutSceneGameShop::CharLabelPopup() {
    Scena::Sprite* vivavLabel = Scena::Sprite::create(PathOf("sc_vivav_label.png"));
    Scena::Sprite* vizLabel = Scena::Sprite::create(PathOf("sc_viz_label.png"));
    if (vivavLabel == nullptr || vizLabel == nullptr) {
        // As long as the full popup, so the timing is the same without labels: 0.5 and 0.5 s to
        // pop in, 2 s of waiting, 0.25 and 0.25 s to pop out.
        return Scena::DelayTime::create(3.5f);
    }
    // Each label rides on its figure, placed where the part's frame asks for it now.
    const auto attach = [this](Scena::Sprite* label, Scena::Node* figure, const Vec2& corner) {
        const Vec2 inPart = CutsceneMoves::PlacedAt(*label, corner);
        // The wanted point is turned into the figure's own coordinates with the positions both
        // have at this moment. If the figure is moved between building and running the action, its
        // label moves with it, away from that point.
        label->setPosition(figure->convertToNodeSpace(convertToWorldSpace(inPart)));
        label->setScale(0.0f);
        figure->addChild(label);
    };
    attach(vivavLabel, m_vivav, Vec2(618.087f, 299.35f));
    attach(vizLabel, m_viz, Vec2(1384.0f, 685.0f));
    // The bubble sound is part of this action, so the clone for the second label plays it again.
    // 720 degrees is two full turns, which leaves the label upright.
    Scena::ActionInterval* popIn = Scena::Spawn::create(
        {Scena::Sequence::create(
             {Scena::DelayTime::create(0.25f), PlaySound("sound/cutscene/bubble.mp3")}),
         Scena::EaseBounceInOut::create(Scena::ScaleTo::create(0.5f, 1.0f)),
         Scena::EaseBounceInOut::create(Scena::RotateTo::create(0.5f, 720.0f))});
    Scena::ActionInterval* popOut =
        Scena::Sequence::create({Scena::Spawn::create({Scena::ScaleTo::create(0.25f, 0.0f),
                                                       Scena::RotateTo::create(0.25f, 360.0f)}),
                                 Scena::RemoveSelf::create()});
    return Scena::Sequence::create({On(vivavLabel, popIn), On(vizLabel, popIn->clone()),
                                    Scena::DelayTime::create(2.0f), On(vivavLabel, popOut),
                                    On(vizLabel, popOut->clone())});
}

Scena::FiniteTimeAction* CutSceneGameShop::ExclamationPopup() {
    Scena::Sprite* mark = Scena::Sprite::create(PathOf("sc_exclamation.png"));
    if (mark == nullptr) {
        // Matches the 0.5, 1 and 0.5 s of the mark's own action, so the steps after it keep their
        // times.
        return Scena::DelayTime::create(2.0f);
    }
    mark->setScale(0.0f);
    // The mark is a child of the figure, so this position is in the figure's coordinates and the
    // mark moves along with it.
    mark->setPosition(-50.0f, m_vivav->getContentSize().height / 2.0f);
    m_vivav->addChild(mark);
    return On(mark, Scena::Sequence::create(
                        {PlaySound("sound/cutscene/alert.mp3"),
                         Scena::EaseBounceInOut::create(Scena::ScaleTo::create(0.5f, 1.0f)),
                         Scena::DelayTime::create(1.0f), Scena::ScaleTo::create(0.5f, 0.0f),
                         Scena::RemoveSelf::create()}));
}

Scena::FiniteTimeAction* CutSceneGameShop::Play0To1() {
    if (!IsLoaded()) {
        return Scena::DelayTime::create(0.0f);
    }
    // The sound starts here, while the action is being built, and the last step of Vivav's
    // sequence below stops it.
    m_outdoorId = AudioEngineEx::Get().PlayEffect(kOutdoorSound, 0.3f, 1.0f);
    Scena::FiniteTimeAction* labels = CharLabelPopup();
    Scena::FiniteTimeAction* exclamation = ExclamationPopup();

    Scena::FiniteTimeAction* background =
        On(m_background,
           Scena::Sequence::create(
               {Scena::MoveTo::create(
                    4.0f, CutsceneMoves::PlacedAt(*m_background, Vec2(-362.45f, -120.65f))),
                Scena::EaseOut::create(Scena::MoveBy::create(0.2f, Vec2(-30.0f, 0.0f)), 2.0f)}));
    // A copy, so that the last step stops this very sound even if m_outdoorId has changed by then.
    const int32_t outdoor = m_outdoorId;
    // The order sets the timing: 4 s of walking, the new face, 2 s of exclamation mark, 0.5 s of
    // pause, a 0.4 s dash during which m_viz is moved 300 to the left, and a last 0.15 s bounce.
    // The dash starts at about 6.5 s, when the 4 s move of m_viz below is over, so its two moves
    // do not overlap.
    Scena::FiniteTimeAction* vivav = On(
        m_vivav,
        Scena::Sequence::create(
            {Scena::Spawn::create({Scena::MoveBy::create(4.0f, Vec2(200.0f, -50.0f)),
                                   CutsceneMoves::Bobs(8, 0.25f, 3.0f)}),
             Call([this] { ShowNoticedFace(); }), exclamation, Scena::DelayTime::create(0.5f),
             Scena::Spawn::create(
                 {Call([this] { m_viz->SetFaceHappyLookingRight(); }),
                  On(m_viz, Scena::MoveBy::create(0.4f, Vec2(-300.0f, 100.0f))),
                  PlaySound("sound/cutscene/whoosh.mp3"),
                  Scena::EaseIn::create(Scena::MoveBy::create(0.4f, Vec2(1050.0f, 100.0f)), 3.0f)}),
             Scena::EaseBounceIn::create(Scena::MoveBy::create(0.15f, Vec2(50.0f, 0.0f))),
             Call([outdoor] { AudioEngineEx::Get().StopEffect(outdoor); })}));
    Scena::FiniteTimeAction* viz =
        On(m_viz, Scena::Spawn::create({Scena::MoveBy::create(4.0f, Vec2(100.0f, -100.0f)),
                                        CutsceneMoves::Bobs(2, 1.0f, 1.0f)}));
    // Side by side, the labels are gone after 3.5 s, before the exclamation mark comes up at about
    // 4 s.
    return On(this, Scena::Spawn::create({background, labels, vivav, viz}));
}
