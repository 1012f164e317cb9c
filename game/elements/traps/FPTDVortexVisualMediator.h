#pragma once

#include "game/elements/traps/FourPanelTrapDoorVisualMediator.h"

#include <cstdint>

namespace Scena {
class DrawNode;
}

namespace Zaro {
class RadialTrapElement;
}

// The trap door of kind 10014, under which a whirlpool turns while the trap is active: two
// rotating, flickering vortex sprites in the pit, a looping whirl sound at the trap, and a
// faint disc on the floor that shows how far the vortex pulls (only when the trap's record is
// a radial one).
class FPTDVortexVisualMediator final : public FPTDVisualMediator {
public:
    static constexpr bool kPreparedBySprite = false;

    explicit FPTDVortexVisualMediator(const TrapDoorParts& parts);
    ~FPTDVortexVisualMediator() override;

    void PlayStateAnimation(unsigned int from, unsigned int to) override;
    void PlayVisualStateAnimation(unsigned int from, unsigned int to) override;

    void CreateVortexNode();
    // Once, as soon as the trap sprite has a parent to draw the disc in.
    void CreateRadiusDisc();
    // Starts the whirl: the rotations, the flicker and the looping sound.
    void PlayAnimation();
    // A trap already active when its node is made (one that rests on, or a client joining
    // mid-cycle) whirls from its first frame in the scene: no state change would start it.
    void ShowStartingState(unsigned int state);
    // Every frame: starts that whirl, and draws the disc of a trap whose state has not changed
    // since its node was made as soon as the node is in the scene, shown only while the
    // vortex whirls.
    void OnFrame();
    // The node leaves the scene (a level's end, a boss's reset removing spawned vortices):
    // its whirl loop must not play on.
    void OnNodeExit();

    Scena::Node* GetVortexNode() const { return m_vortex; }
    Scena::Sprite* GetSmallVortex() const { return m_small; }
    Scena::Sprite* GetLargeVortex() const { return m_large; }
    Scena::DrawNode* GetRadiusDisc() const { return m_disc; }
    // -1 when no whirl plays.
    int32_t GetAudioId() const { return m_audioId; }

private:
    void StopWhirlSound();

    const Zaro::RadialTrapElement* m_radial;
    Zaro::ZOrderManager& m_zOrders;
    Scena::Node* m_vortex = nullptr;
    Scena::Sprite* m_small = nullptr;
    Scena::Sprite* m_large = nullptr;
    Scena::DrawNode* m_disc = nullptr;
    int32_t m_audioId = -1;
    // Active when the node was made, the whirl waits for the node's first frame in the scene.
    bool m_whirlPending = false;
};
