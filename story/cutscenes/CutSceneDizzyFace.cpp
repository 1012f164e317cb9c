/*
 * Plays a close-up of one face as a single sequence of timed steps. BuildAssets makes the sprites
 * and sets the first look, and Play0To1 then drives them; the eyes are one sprite whose picture
 * and place change from step to step. The steps hold pointers to this part and its sprites, so the
 * part must stay alive while the sequence runs.
 */
#include "story/cutscenes/CutSceneDizzyFace.h"

#include "app/AudioEngineEx.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Sprite.h"
#include "story/cutscenes/CutSceneAssets.h"
#include "story/cutscenes/CutsceneMoves.h"

using CutsceneMoves::Call;
using CutsceneMoves::On;
using CutsceneMoves::PlaceAt;
using CutsceneMoves::PlaySound;
using Scena::Vec2;

namespace {

const std::string kFolder = "2D/cutscenes/large_face/";
const Vec2 kConfusedEyes{652.95f, 307.832f};
constexpr const char* kSquint = "sc_large_face_squint.png";
constexpr const char* kSparkles = "sc_large_face_sparkles.png";
constexpr const char* kDollars = "sc_large_face_dollars.png";
constexpr const char* kConsole = "sc_large_face_console.png";

Scena::ActionInterval* Rise(float seconds, float by) {
    return Scena::MoveBy::create(seconds, Vec2(0.0f, by));
}

Scena::ActionInterval* RiseEased(float seconds, float by) {
    return Scena::EaseIn::create(Rise(seconds, by), 2.0f);
}

} // namespace

CutSceneDizzyFace* CutSceneDizzyFace::create() {
    return Scena::createObject<CutSceneDizzyFace>();
}

CutSceneDizzyFace::CutSceneDizzyFace()
    : CutScenePart(kFolder, CutSceneAssets::g_cutscenelargeFaceAssets) {}

// Static, so the sounds can be loaded before a part exists. These are the three that Play0To1
// plays.
void CutSceneDizzyFace::PreloadAudio() {
    for (const char* sound : {"sound/cutscene/twinkle.mp3", "sound/cutscene/chaching.mp3",
                              "sound/cutscene/spring.mp3"}) {
        AudioEngineEx::Preload(sound);
    }
}

void CutSceneDizzyFace::BuildAssets() {
    m_face = Scena::Sprite::create(PathOf("sc_large_face_blank.png"));
    m_flyer = Scena::Sprite::create(PathOf("sc_flyer.png"));
    m_eyes = Scena::Sprite::create(PathOf("sc_large_face_confused.png"));
    Scena::Sprite* glasses = Scena::Sprite::create(PathOf("sc_large_face_glasses.png"));
    Scena::Sprite* mouth = Scena::Sprite::create(PathOf("sc_large_face_mouth.png"));
    // The five sprites are checked together before the first is added, so one missing picture
    // means that none of them becomes a child.
    if (m_face == nullptr || m_flyer == nullptr || m_eyes == nullptr || glasses == nullptr ||
        mouth == nullptr) {
        return;
    }
    addChild(m_face);
    addChild(m_eyes);
    addChild(glasses);
    PlaceAt(*glasses, Vec2(141.978f, 491.919f));
    addChild(mouth);
    PlaceAt(*mouth, Vec2(977.415f, -648.32f));
    // Invisible until the fade-in that starts the flyer's action in Play0To1.
    m_flyer->setOpacity(0);
    m_flyer->setPosition(1280.0f, 1440.0f - m_flyer->getContentSize().height / 2.0f);
    PlaceAt(*m_face, Vec2());
    PlaceAt(*m_eyes, kConfusedEyes);
    addChild(m_flyer);
}

void CutSceneDizzyFace::ShowEyes(const std::string& file, const Vec2& corner) {
    // The picture changes first, so that the corner is applied to the new picture and not to the
    // one it replaces.
    m_eyes->setTexture(PathOf(file));
    PlaceAt(*m_eyes, corner);
}

Scena::FiniteTimeAction* CutSceneDizzyFace::EyesBecome(const std::string& file,
                                                       const Vec2& corner) {
    // File and corner are captured by value because the arguments may be temporaries that are gone
    // when the step runs.
    return Call([this, file, corner] { ShowEyes(file, corner); });
}

Scena::FiniteTimeAction* CutSceneDizzyFace::CreateVivavStars() {
    const std::vector<Vec2> centres = {
        {107.883f, 1028.27f}, {-197.92f, 386.753f}, {275.233f, 350.025f}, {0.0f, 0.0f}};
    return CutsceneMoves::TwinkleStars(*this, PathOf("sc_yellow_star.png"), centres, 0,
                                       {0.1f, 5, 0.15f, 0.5f, 1.0f, 0.05f});
}

Scena::FiniteTimeAction* CutSceneDizzyFace::Play0To1() {
    // Without its pictures the part has nothing to move, so it answers with a step of no length
    // that a caller can still run.
    if (!IsLoaded()) {
        return Scena::DelayTime::create(0.0f);
    }
    // A function and not one action, because the wobble is needed twice and each use gets an
    // action of its own. Ten rounds of 0.05 s down and 0.05 s up last 1 s and end at full size.
    const auto wobble = [] {
        return Scena::Repeat::create(Scena::Sequence::create({Scena::ScaleTo::create(0.05f, 0.9f),
                                                              Scena::ScaleTo::create(0.05f, 1.0f)}),
                                     10);
    };
    Scena::FiniteTimeAction* stars = CreateVivavStars();
    // Lasts 6 s: 0.5 s to fade in, 5 s of rising by 100, 800, 200, 600 and 400, together 2100, and
    // 0.5 s to fade out.
    Scena::FiniteTimeAction* flyer =
        On(m_flyer, Scena::Sequence::create(
                        {Scena::FadeIn::create(0.5f), Rise(1.0f, 100.0f),
                         Scena::Spawn::create(
                             {RiseEased(0.5f, 800.0f),
                              Scena::EaseIn::create(Scena::ScaleTo::create(0.5f, 1.15f), 2.0f)}),
                         Rise(1.0f, 200.0f), RiseEased(0.5f, 600.0f), Rise(2.0f, 400.0f),
                         Scena::FadeOut::create(0.5f)}));
    // The steps outside the star group add up to 11 s: wobble 1, wait 1, flyer 6 and two waits of
    // 1.5. In the group the stars run beside a 1 s wobble, and the longer of the two sets its
    // length.
    return Scena::Sequence::create(
        {PlaySound("sound/cutscene/spring.mp3"), On(m_eyes, wobble()),
         EyesBecome(kSquint, Vec2(472.226f, 141.647f)), Scena::DelayTime::create(1.0f), flyer,
         Scena::Spawn::create({PlaySound("sound/cutscene/twinkle.mp3"), stars,
                               EyesBecome(kSparkles, Vec2(620.359f, 275.199f)),
                               On(m_eyes, wobble())}),
         PlaySound("sound/cutscene/chaching.mp3"), EyesBecome(kDollars, Vec2(741.75f, 407.05f)),
         Scena::DelayTime::create(1.5f), EyesBecome(kConsole, Vec2(658.449f, 397.61f)),
         Scena::DelayTime::create(1.5f)});
}
