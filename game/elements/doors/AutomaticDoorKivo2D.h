#pragma once

#include "core/elements/doors/AutomaticDoor.h"
#include "core/view/elements/Element2DInstances.h"
#include "engine/nodes/Sprite.h"
#include "game/elements/base/MapElement2DVisualMediator.h"

#include <memory>

class AutomaticDoorInterface;
class KivoNode1Mediator;

namespace Zaro {
class DoorElement;
}

// Opens and closes an automatic door's picture as the core door opens (element state 0) and
// closes (1); a door that starts open slides open at once. Its show and hide are the plain
// element ones. Main thread only.
class AutomaticDoorVisualMediator : public MapElement2DVisualMediator {
public:
    // Nothing is owned; the door record is not read.
    AutomaticDoorVisualMediator(Scena::Node* sprite, AutomaticDoorInterface* door,
                                const MapElementAnimations& animations,
                                const Zaro::DoorElement* record);

    void PlayStateAnimation(unsigned int from, unsigned int to) override;

private:
    AutomaticDoorInterface* m_door;
};

// The sprite of an automatic door: the picture of its story phase as its child. Main thread
// only.
class AutomaticDoorKivo2D : public Scena::Sprite {
public:
    // Types 1 to 4 are the story phases. The element is not owned.
    static AutomaticDoorKivo2D* create(Zaro::AutomaticDoor* element, int doorType,
                                       const MapElementAnimations& animations);
    AutomaticDoorKivo2D(Zaro::AutomaticDoor* element, int doorType,
                        const MapElementAnimations& animations);
    ~AutomaticDoorKivo2D() override;
    bool init() override;

    void update(float seconds) override;

    KivoNode1Mediator* GetMediator() const { return m_mediator.get(); }
    AutomaticDoorInterface* GetDoor() const { return m_door; }

private:
    bool CreateDoor();

    AutomaticDoorInterface* m_door = nullptr;
    Zaro::AutomaticDoor* m_element;
    int m_doorType;
    MapElementAnimations m_animations;
    std::unique_ptr<AutomaticDoorVisualMediator> m_visual;
    std::unique_ptr<KivoNode1Mediator> m_mediator;
    std::unique_ptr<Zaro::Door2D> m_element2D;
};
