/*
 * Draws a musical-note tile from separate sprites and recolours them from a table of colour
 * profiles, one for each supported state. init builds and places the pieces and sets the idle
 * colours at once; after that the state methods return actions that the caller has to run.
 * ColorChange tints the pieces together, Sweep tints lights and corners one after another, and
 * Play also releases a note that floats up and removes itself.
 */
#include "game/elements/traps/MusicalNoteKivo2D.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "foundation/utilities/EasyRandom.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using State = Zaro::EMusicalNoteState;
using C = Scena::Color3B;

// Spreads three colours over a whole profile: `lit` goes to the ring, the note and all five
// lights. The outline is the same in every profile, which is why the tinting actions can leave it
// out.
MusicalNoteKivo2D::ColorProfile Profile(C tile, C lit, C corners) {
    const C outline{51, 21, 73};
    return {outline, tile, lit, lit, {lit, lit, lit, lit, lit}, {corners, corners, corners, corners}};
}

// Falls back to an empty sprite when the frame gives none, so the other methods use the pieces
// without null checks.
Scena::Sprite* Piece(const std::string& frame) {
    Scena::Sprite* sprite = Scena::Sprite::createWithSpriteFrameName(frame);
    return sprite != nullptr ? sprite : Scena::Sprite::create();
}

// Its lower-left corner on the point.
void PlaceCorner(Scena::Sprite* piece, float x, float y) {
    // setPosition places the centre of the piece, so half its size is added: a 100 by 100 piece at
    // (17.38, 15.562) gets its centre at (67.38, 65.562).
    const Scena::Size& size = piece->getContentSize();
    piece->setPosition(Scena::Vec2(x + size.width / 2.0f, y + size.height / 2.0f));
}

// The target is fixed to the piece, so tints of several pieces can be combined in one action.
Scena::FiniteTimeAction* Tint(Scena::Sprite* piece, float duration, const C& colour) {
    return Scena::TargetedAction::create(piece,
                                         Scena::TintTo::create(duration, colour.r, colour.g, colour.b));
}

} // namespace

const std::unordered_map<Zaro::EMusicalNoteState, MusicalNoteKivo2D::ColorProfile, EnumHash>
    MusicalNoteKivo2D::m_colorProfiles = {
        {State::Idle, Profile({176, 120, 209}, {99, 51, 175}, {255, 85, 153})},
        {State::Armed, Profile({176, 120, 209}, {255, 85, 153}, {255, 85, 153})},
        {State::Playing, Profile({125, 82, 163}, {205, 158, 239}, {205, 158, 239})},
        {State::Wrong, Profile({147, 0, 42}, {28, 16, 43}, {28, 16, 43})},
        {State::Success, Profile({249, 218, 255}, {255, 255, 255}, {255, 255, 255})},
};

MusicalNoteKivo2D* MusicalNoteKivo2D::create() {
    return Scena::createObject<MusicalNoteKivo2D>();
}

bool MusicalNoteKivo2D::init() {
    if (!Scena::Sprite::init()) {
        return false;
    }
    setContentSize(Scena::Size(160.0f, 160.0f));
    m_outline = Piece("musical_outline.png");
    m_tile = Piece("general_white_tile.png");
    m_ring = Piece("musical_light_ring.png");
    for (std::size_t i = 0; i < m_lights.size(); ++i) {
        m_lights[i] = Piece("musical_light_" + std::to_string(i) + ".png");
    }
    // Clockwise from the top left. cornerPoints below uses the same order, and Sweep follows it.
    const char* corners[] = {"musical_top_left_corner.png", "musical_top_right_corner.png",
                             "musical_bottom_right_corner.png", "musical_bottom_left_corner.png"};
    for (std::size_t i = 0; i < m_corners.size(); ++i) {
        m_corners[i] = Piece(corners[i]);
    }
    m_note = Piece("musical_note_0.png");

    // Later children draw over earlier ones.
    addChild(m_tile);
    addChild(m_ring);
    addChild(m_note);
    for (Scena::Sprite* light : m_lights) {
        addChild(light);
    }
    for (Scena::Sprite* corner : m_corners) {
        addChild(corner);
    }
    addChild(m_outline);

    // Half of the 160 by 160 content size set above.
    const Scena::Vec2 centre(80.0f, 80.0f);
    m_outline->setPosition(centre);
    m_note->setPosition(centre);
    m_tile->setPosition(centre);
    PlaceCorner(m_ring, 17.38f, 15.562f);
    // Lower-left points by light number, running clockwise from the upper right; the order is also
    // that of the sweep.
    const float lights[][2] = {{81.328f, 94.694f},
                               {105.224f, 32.269f},
                               {48.606f, 21.213f},
                               {25.085f, 34.969f},
                               {28.005f, 93.918f}};
    for (std::size_t i = 0; i < m_lights.size(); ++i) {
        PlaceCorner(m_lights[i], lights[i][0], lights[i][1]);
    }
    const float cornerPoints[][2] = {{8.0f, 113.18f}, {113.318f, 113.18f}, {107.325f, 7.719f},
                                     {9.827f, 7.719f}};
    for (std::size_t i = 0; i < m_corners.size(); ++i) {
        PlaceCorner(m_corners[i], cornerPoints[i][0], cornerPoints[i][1]);
    }
    // Comes last because it colours every piece through the member pointers, which are null until
    // set above.
    SetColorProfile(State::Idle);
    return true;
}

// Takes effect at once but stops no running tint, which would go on to overwrite these colours. A
// state without a profile makes `at` throw std::out_of_range, here as in ColorChange and Sweep.
void MusicalNoteKivo2D::SetColorProfile(Zaro::EMusicalNoteState state) {
    const ColorProfile& profile = m_colorProfiles.at(state);
    m_outline->setColor(profile.outline);
    m_tile->setColor(profile.tile);
    m_ring->setColor(profile.ring);
    m_note->setColor(profile.note);
    for (std::size_t i = 0; i < m_lights.size(); ++i) {
        m_lights[i]->setColor(profile.lights[i]);
    }
    for (std::size_t i = 0; i < m_corners.size(); ++i) {
        m_corners[i]->setColor(profile.corners[i]);
    }
}

// Hidden corners are still recoloured along with the rest.
void MusicalNoteKivo2D::HideCorners() {
    for (Scena::Sprite* corner : m_corners) {
        corner->setVisible(false);
    }
}

Scena::FiniteTimeAction* MusicalNoteKivo2D::ColorChange(Zaro::EMusicalNoteState state,
                                                        float duration) {
    const ColorProfile& profile = m_colorProfiles.at(state);
    std::vector<Scena::FiniteTimeAction*> tints = {Tint(m_ring, duration, profile.ring),
                                                   Tint(m_note, duration, profile.note),
                                                   Tint(m_tile, duration, profile.tile)};
    for (std::size_t i = 0; i < m_lights.size(); ++i) {
        tints.push_back(Tint(m_lights[i], duration, profile.lights[i]));
    }
    for (std::size_t i = 0; i < m_corners.size(); ++i) {
        tints.push_back(Tint(m_corners[i], duration, profile.corners[i]));
    }
    // Twelve tints of equal length run side by side, so the whole takes `duration`.
    return Scena::Spawn::create(tints);
}

Scena::FiniteTimeAction* MusicalNoteKivo2D::Idle(float duration) {
    return ColorChange(State::Idle, duration);
}

Scena::FiniteTimeAction* MusicalNoteKivo2D::IdleArmed(float duration) {
    return ColorChange(State::Armed, duration);
}

Scena::FiniteTimeAction* MusicalNoteKivo2D::Success(float duration) {
    return ColorChange(State::Success, duration);
}

Scena::FiniteTimeAction* MusicalNoteKivo2D::Wrong(float duration) {
    return ColorChange(State::Wrong, duration);
}

// The callback runs alongside the tints, so the note leaves at the start and not after `duration`.
// It captures `this`, so the tile must still exist when the action runs.
Scena::FiniteTimeAction* MusicalNoteKivo2D::Play(float duration) {
    return Scena::Spawn::create({ColorChange(State::Playing, duration),
                                 Scena::CallFunc::create([this] { ReleaseFloatingNote(); })});
}

void MusicalNoteKivo2D::ReleaseFloatingNote() {
    const int pick = Zavediduver::EasyRandom::RandInt(0, 2);
    Scena::Sprite* note = Piece("musical_note_" + std::to_string(pick) + ".png");
    note->setColor(C{0, 0, 0});
    note->setPosition(Scena::Vec2(80.0f, 80.0f));
    addChild(note);
    // The sway adds up to 50 - 90 + 40 = 0, so the note ends above its starting point. Its 0.1 +
    // 0.2 + 0.1 = 0.4 seconds match the scaling and the rise below; RemoveSelf then takes the note
    // away, so a longer rise would be cut off.
    auto* sway = Scena::Sequence::create(
        {Scena::EaseOut::create(Scena::MoveBy::create(0.1f, Scena::Vec2(50.0f, 0.0f)), 3.0f),
         Scena::EaseInOut::create(Scena::MoveBy::create(0.2f, Scena::Vec2(-90.0f, 0.0f)), 3.0f),
         Scena::EaseOut::create(Scena::MoveBy::create(0.1f, Scena::Vec2(40.0f, 0.0f)), 3.0f),
         Scena::RemoveSelf::create()});
    note->runAction(Scena::Spawn::create(
        {sway, Scena::EaseBounceInOut::create(Scena::ScaleBy::create(0.4f, 0.8f)),
         Scena::EaseOut::create(Scena::MoveBy::create(0.4f, Scena::Vec2(0.0f, 150.0f)), 2.0f)}));
}

// Lights and corners run as two sequences side by side. With a duration of 1 second each light
// takes 0.2 and each corner 0.25, so both end together; the divisors 5 and 4 must match the array
// sizes.
Scena::FiniteTimeAction* MusicalNoteKivo2D::Sweep(Zaro::EMusicalNoteState state, float duration,
                                                  bool forward) {
    const ColorProfile& profile = m_colorProfiles.at(state);
    std::vector<Scena::FiniteTimeAction*> lights;
    for (std::size_t k = 0; k < m_lights.size(); ++k) {
        // Backwards, k = 0 picks light 4 and k = 4 picks light 0.
        const std::size_t i = forward ? k : m_lights.size() - 1 - k;
        lights.push_back(Tint(m_lights[i], duration / 5.0f, profile.lights[i]));
    }
    // Each corner takes the colour of the light of its number, not the profile's corner colour.
    std::vector<Scena::FiniteTimeAction*> corners;
    for (std::size_t k = 0; k < m_corners.size(); ++k) {
        const std::size_t i = forward ? k : m_corners.size() - 1 - k;
        corners.push_back(Tint(m_corners[i], duration / 4.0f, profile.lights[i]));
    }
    // Ring, note and tile change within the first 0.2 seconds. A shorter sweep caps them at its
    // own length, so they never outlast it.
    const float face = std::min(duration, 0.2f);
    return Scena::Spawn::create({Scena::Sequence::create(lights), Scena::Sequence::create(corners),
                                 Tint(m_ring, face, profile.ring), Tint(m_note, face, profile.note),
                                 Tint(m_tile, face, profile.tile)});
}

Scena::FiniteTimeAction* MusicalNoteKivo2D::Activate(float duration) {
    return Sweep(State::Armed, duration, true);
}

// Leaves the corners in the idle light colour {99, 51, 175}, whereas Idle tints them to the
// profile's corner colour {255, 85, 153}.
Scena::FiniteTimeAction* MusicalNoteKivo2D::Deactivate(float duration) {
    return Sweep(State::Idle, duration, false);
}
