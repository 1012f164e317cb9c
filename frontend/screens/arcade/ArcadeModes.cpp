/*
 * Holds the constant table that drives the arcade page. The panel turns each row into a carousel
 * item and later looks the row up again by its index to start the scene. The leaderboard text is
 * both the name the page is requested under and, for the Ascendo rows, the name handed to the play
 * scene, so one edit changes both.
 */
#include "frontend/screens/arcade/ArcadeModes.h"

namespace {

using Play = ArcadeMode::Play;

const char* const kEndless = "arcade_endless.png";
const char* const kAscendo = "arcade_ascendo.png";

} // namespace

// The size is fixed at ten here and in the header. With a row too few, the last one would hold
// null pointers, and the panel builds a std::string from each leaderboard name, which null does
// not allow.
const std::array<ArcadeMode, 10> g_arcadeModes = {{
    {"ENDLESS (EASY)", "Easy ascendo but endless.?\nOoo look at all the pretty\npatterns!",
     kEndless, "Endless Ascendo (Easy)", Play::Ascendo, "arcade/ascendo_easy_endless.map"},
    {"ENDLESS (NORMAL)", "Normal ascendo but endless\nHave time to kill?\nDo it here.", kEndless,
     "Endless Ascendo (Normal)", Play::Ascendo, "arcade/ascendo_intermediate_endless.map"},
    {"ENDLESS (HARD)", "Hard ascendo but endless.\nTorture yourself here,\nbut in a good way :)",
     kEndless, "Endless Ascendo (Hard)", Play::Ascendo, "arcade/ascendo_hard_endless.map"},
    {"ENDLESS (FULL)", "Full ascendo but endless.\nToo much free time?\nTry endless ascendo.",
     kEndless, "Endless Ascendo", Play::Ascendo, "arcade/ascendo_full_endless.map"},
    {"ASCENDO (EASY)", "Easy ascendo. Most of\nwhich you can just run.\nSomewhat brainless.",
     kAscendo, "Ascendo (Easy)", Play::Ascendo, "arcade/ascendo_easy.map"},
    {"ASCENDO (NORMAL)", "Normal ascendo.\nThink before running.\nDon't run with scissors.",
     kAscendo, "Ascendo (Normal)", Play::Ascendo, "arcade/ascendo_intermediate.map"},
    {"ASCENDO (HARD)", "Hard ascendo.\nGet some fresh underpants.", kAscendo, "Ascendo (Hard)",
     Play::Ascendo, "arcade/ascendo_hard.map"},
    {"ASCENDO (FULL)", "Homage to the original\nAscendo Zaro.\nOnce screen, 100 levels.", kAscendo,
     "Ascendo", Play::Ascendo, "arcade/ascendo_full.map"},
    {"MUSIC", "Dance to the rhythm of\nthe celebration grill.\ncan you make it to the end?",
     "arcade_music.png", "Russian Dance", Play::RussianDance, ""},
    {"SPEEDRUN", "Too hardcore? Speed\nthrough single-player\nin one go without pauses.",
     "arcade_speedrun.png", "Speedrun", Play::SpeedRun, ""},
}};
