#pragma once

#include "core/elements/states/IMEStates.h"
#include "engine/base/Color.h"
#include "engine/nodes/Sprite.h"
#include "ui/buttons/EnumHash.h"

#include <array>
#include <unordered_map>

namespace Scena {
class FiniteTimeAction;
}

// A floor tile of the musical-note puzzle: an outline over a coloured tile, a light ring with
// five lights, four corner pieces (shown on the controller only) and a note symbol, recoloured
// by profile as the tile's state changes. The actions it returns aim at its own pieces, so
// they may run on any node. Main thread only.
class MusicalNoteKivo2D final : public Scena::Sprite {
public:
    // Outline, tile, ring, note, lights 0 to 4, corners 0 to 3.
    struct ColorProfile {
        Scena::Color3B outline;
        Scena::Color3B tile;
        Scena::Color3B ring;
        Scena::Color3B note;
        std::array<Scena::Color3B, 5> lights;
        std::array<Scena::Color3B, 4> corners;
    };

    // The profiles of the idle, armed, playing, wrong and success states; no other state has
    // one.
    static const std::unordered_map<Zaro::EMusicalNoteState, ColorProfile, EnumHash>
        m_colorProfiles;

    static MusicalNoteKivo2D* create();
    bool init() override;

    // Every piece at once, the outline included.
    void SetColorProfile(Zaro::EMusicalNoteState state);
    void HideCorners();
    // Every piece but the outline tinted to the profile over `duration` seconds.
    Scena::FiniteTimeAction* ColorChange(Zaro::EMusicalNoteState state, float duration);
    Scena::FiniteTimeAction* Idle(float duration);
    Scena::FiniteTimeAction* IdleArmed(float duration);
    Scena::FiniteTimeAction* Success(float duration);
    Scena::FiniteTimeAction* Wrong(float duration);
    // The playing colours, and a note floating up from the tile.
    Scena::FiniteTimeAction* Play(float duration);
    // The lights sweep on in the armed colours, the corners following in the lights' colours.
    Scena::FiniteTimeAction* Activate(float duration);
    // The same sweep back to the idle colours, in the reverse order.
    Scena::FiniteTimeAction* Deactivate(float duration);

    Scena::Sprite* GetOutline() const { return m_outline; }
    Scena::Sprite* GetTile() const { return m_tile; }
    Scena::Sprite* GetRing() const { return m_ring; }
    Scena::Sprite* GetNote() const { return m_note; }
    const std::array<Scena::Sprite*, 5>& GetLights() const { return m_lights; }
    const std::array<Scena::Sprite*, 4>& GetCorners() const { return m_corners; }

private:
    Scena::FiniteTimeAction* Sweep(Zaro::EMusicalNoteState state, float duration, bool forward);
    void ReleaseFloatingNote();

    Scena::Sprite* m_outline = nullptr;
    Scena::Sprite* m_tile = nullptr;
    Scena::Sprite* m_ring = nullptr;
    Scena::Sprite* m_note = nullptr;
    std::array<Scena::Sprite*, 5> m_lights{};
    std::array<Scena::Sprite*, 4> m_corners{};
};
