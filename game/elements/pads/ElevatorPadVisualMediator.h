#pragma once

#include "foundation/utilities/Logger.h"
#include "game/elements/base/MapElement2DVisualMediator.h"

class ElementPlayerSprites;

namespace Scena {
class FiniteTimeAction;
class Sprite;
} // namespace Scena

namespace Zaro {
class ElevatorPadState;
class ZOrderManager;
} // namespace Zaro

// The elevator of an exit pad: when the pad lands (element state 1) a car drops from above the
// screen onto it with a button press, a dust burst, a chime and blinking arrows; when it
// departs (0) the car flies back up with the player who used it. Main thread only.
class ElevatorPadVisualMediator : public MapElement2DVisualMediator {
public:
    static constexpr float kFlightSeconds = 1.0f;
    static constexpr float kChimeVolume = 0.4f;

    // Nothing is owned.
    ElevatorPadVisualMediator(Scena::Sprite* pad, const MapElementAnimations& animations,
                              ElementPlayerSprites& players, Zaro::ZOrderManager& zOrders);

    void PreloadAudio();
    // The core pad's state, read for the client id of the departing player. Not owned.
    void SetPadState(Zaro::ElevatorPadState* state) { m_padState = state; }
    void PlayStateAnimation(unsigned int from, unsigned int to) override;

    // Null before the first landing and from each departure on.
    Scena::Sprite* GetElevator() const { return m_elevator; }

    void CreateElevator();
    Scena::FiniteTimeAction* CreateLandAnim();
    Scena::FiniteTimeAction* CreateDepartAnim();
    void PlayLights();
    Scena::FiniteTimeAction* CreateDustAnimation();

private:
    // The departing player's sprite, its updates stopped; null, and logged, when the recorded
    // client has no sprite or no unit presentation.
    Scena::Node* TakeDepartingPlayer();

    Scena::Sprite* m_pad;
    Scena::Sprite* m_elevator = nullptr;
    ElementPlayerSprites& m_players;
    Zaro::ElevatorPadState* m_padState = nullptr;
    Zaro::ZOrderManager& m_zOrders;
    Zavediduver::Logger m_logger;
};
