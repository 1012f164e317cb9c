/*
 * Ties a core door to its picture. init builds the picture for the door type, then a chain of
 * mediators ending in a Door2D; update drives that Door2D, and state changes reach the picture
 * through PlayStateAnimation.
 */
#include "game/elements/doors/AutomaticDoorKivo2D.h"

#include "engine/base/Ref.h"
#include "game/elements/doors/AutomaticDoors.h"
#include "game/scenes/nodes/KivoNode1Mediator.h"

AutomaticDoorVisualMediator::AutomaticDoorVisualMediator(Scena::Node* sprite,
                                                         AutomaticDoorInterface* door,
                                                         const MapElementAnimations& animations,
                                                         const Zaro::DoorElement*)
    : MapElement2DVisualMediator(sprite, animations), m_door(door) {}

// The running slide is stopped first, so an opening and a closing move never pull on the same
// leaf. States other than 0 and 1 leave the picture alone.
void AutomaticDoorVisualMediator::PlayStateAnimation(unsigned int, unsigned int to) {
    if (to == 0) {
        m_door->StopAllActions();
        m_door->Open();
    } else if (to == 1) {
        m_door->StopAllActions();
        m_door->Close();
    }
}

AutomaticDoorKivo2D* AutomaticDoorKivo2D::create(Zaro::AutomaticDoor* element, int doorType,
                                                 const MapElementAnimations& animations) {
    return Scena::createConstructed<AutomaticDoorKivo2D>(element, doorType, animations);
}

AutomaticDoorKivo2D::AutomaticDoorKivo2D(Zaro::AutomaticDoor* element, int doorType,
                                         const MapElementAnimations& animations)
    : m_element(element), m_doorType(doorType), m_animations(animations) {}

AutomaticDoorKivo2D::~AutomaticDoorKivo2D() = default;

bool AutomaticDoorKivo2D::CreateDoor() {
    if (m_doorType == 3) {
        m_door = AutomaticDoorP3::create();
    } else if (m_doorType == 4) {
        m_door = AutomaticDoorP4::create();
    } else {
        // Types other than 3 and 4 all come here, with the type passed on as the phase.
        m_door = AutomaticDoorP1P2::create(m_doorType);
    }
    if (m_door == nullptr) {
        return false;
    }
    addChild(m_door);
    m_door->setPosition(m_door->getContentSize().width / 2, m_door->getContentSize().height / 2);
    return true;
}

bool AutomaticDoorKivo2D::init() {
    if (!Sprite::init() || !CreateDoor()) {
        return false;
    }
    setContentSize(m_door->getContentSize());
    // The order matters: the visual mediator takes the door, the node mediator takes the visual,
    // and Door2D takes the node mediator. The members are declared in the same order, so they are
    // destroyed in reverse and each user goes before what it uses.
    m_visual = std::make_unique<AutomaticDoorVisualMediator>(this, m_door, m_animations,
                                                             m_element->GetDoorElement());
    m_mediator = std::make_unique<KivoNode1Mediator>(this, m_visual.get());
    m_element2D = std::make_unique<Zaro::Door2D>(m_element, *m_mediator);
    m_element2D->Init();
    return true;
}

void AutomaticDoorKivo2D::update(float) {
    m_element2D->Update();
}
