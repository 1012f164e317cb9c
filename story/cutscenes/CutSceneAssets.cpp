/*
 * Holds the lists of picture files that cutscene parts hand to their CutScenePart base together
 * with a folder, as CutSceneGameShop and CutSceneDizzyFace do in their constructors. Those parts
 * spell the names again where they make their sprites, so a renamed picture must be changed in
 * both places. The lists are filled during static initialisation, so the initialiser of a global
 * in another source file cannot count on them.
 */
#include "story/cutscenes/CutSceneAssets.h"

namespace CutSceneAssets {

// BuildAssets of CutSceneGameShop does not use the two labels, the exclamation mark or the noticed
// face. They come in later, with Play0To1 or Set2, and still belong in the list.
const std::vector<std::string> g_cutsceneGameShopAssets = {
    "sc_vivav_label.png",
    "sc_vivav_walk_blank.png",
    "sc_vivav_walk_face_neutral.png",
    "sc_vivav_walk_face_noticed.png",
    "sc_vivav_walk_glasses.png",
    "sc_exclamation.png",
    "sc_game_shop_bg.png",
    "sc_viz_label.png",
    "sc_viz_large_blank.png",
    "sc_viz_large_face_concerned.png",
    "sc_viz_large_face_confused_open_mouth.png",
    "sc_viz_large_face_happy_speaking.png",
    "sc_viz_large_face_speaking.png",
    "sc_viz_large_hoverboard.png",
};

// The squint, sparkles, dollars and console pictures take turns on the one eyes sprite while
// Play0To1 runs, and the star is used by CreateVivavStars.
const std::vector<std::string> g_cutscenelargeFaceAssets = {
    "sc_large_face_blank.png",    "sc_large_face_confused.png",
    "sc_large_face_console.png",  "sc_large_face_dollars.png",
    "sc_large_face_glasses.png",  "sc_large_face_mouth.png",
    "sc_large_face_sparkles.png", "sc_large_face_squint.png",
    "sc_yellow_star.png",         "sc_flyer.png",
};

// The bubbles come in three subjects, dog walk, lawn mower and lemonade, each with a plain, an
// inside and a cross picture, nine files together.
const std::vector<std::string> g_cutscenePoleHitAssets = {
    "sc_vivav_running_with_flyer.png",
    "sc_vivav_sad_walk.png",
    "sc_vivav_sad_walk_wave.png",
    "sc_bubble_cross_dog_walk.png",
    "sc_bubble_cross_lawn_mower.png",
    "sc_bubble_cross_lemonade.png",
    "sc_bubble_dog_walk.png",
    "sc_bubble_inside_dog_walk.png",
    "sc_bubble_inside_lawn_mower.png",
    "sc_bubble_inside_lemonade.png",
    "sc_bubble_lawn_mower.png",
    "sc_bubble_lemonade.png",
    "sc_hoverboard_wave_1.png",
    "sc_hoverboard_wave_2.png",
    "sc_hoverboard_wave_3.png",
    "sc_viz_oops.png",
    "sc_pole.png",
    "sc_pole_bg_left.png",
    "sc_pole_bg_right.png",
    "sc_pole_grass.png",
    "sc_pole_hit_vivav_front.png",
    "sc_pole_hit_vivav_rear.png",
    "sc_pole_sparks.png",
};

// The commas matter here as in the other lists: two neighbouring names without one between them
// still compile, but as a single long name.
const std::vector<std::string> g_cutsceneShopWindowAssets = {
    "sc_vivav_window_face_happy.png", "sc_vivav_window_face_mark.png",
    "sc_vivav_window_face_sad.png",   "sc_vivav_window_glasses.png",
    "sc_vivav_window_lean.png",       "sc_flip_bruh_with_stand.png",
    "sc_shop_light_bottom.png",       "sc_shop_light_top.png",
    "sc_shop_window_bg_bl.png",       "sc_shop_window_bg_br.png",
    "sc_shop_window_bg_tl.png",       "sc_shop_window_bg_tr.png",
    "sc_white_sparkle.png",           "sc_vivav_freckles_left.png",
    "sc_viz_large_window.png",
};

const std::vector<std::string> g_cutsceneJarGalleryAssets = {
    "sc_center_jar_glow.png",  "sc_jar_vivav.png",        "sc_jar_center.png",
    "sc_jar_center_light.png", "sc_jar_center_shine.png", "sc_jar_dummy.png",
    "sc_jar_gallery_bg.png",   "sc_jar_viz.png",          "sc_jar_rear.png",
    "sc_jar_shine.png",
};

const std::vector<std::string> g_cutsceneMoneyGrabAssets = {
    "sc_vivav_money_bag.png",  "sc_large_jar_bubble_0.png", "sc_large_jar_bubble_1.png",
    "sc_large_jar_filter.png", "sc_large_jar_front.png",    "sc_viz_large_jar.png",
    "sc_money_grab_bg.png",    "sc_money_grab_cloud.png",
};

const std::vector<std::string> g_cutsceneVizHurtAssets = {
    "sc_ambulance_instruments.png", "sc_ambulance_rear.png",      "sc_ambulance_front.png",
    "sc_vivav_against_window.png",  "sc_viz_hurt_glass_back.png", "sc_viz_hurt_glass_front.png",
    "sc_viz_hurt_left_bg.png",      "sc_viz_hurt_split.png",      "sc_viz_hurt_top_right_bg.png",
    "sc_viz_unconscious.png",       "sc_part_mini.png",
};

} // namespace CutSceneAssets
