/*
 * Assembles a checkpoint's sprite: init builds the lit post, then the visual mediator, the node
 * mediator and the core presentation, each using the one before. From then on update passes each
 * tick to the core presentation, so it needs a successful init first.
 */
#include "game/elements/checkpoints/CheckpointKivo2D.h"

#include "engine/base/Ref.h"
#include "game/elements/checkpoints/CheckpointVisualMediator.h"
#include "game/elements/checkpoints/LitCheckpoint.h"
#include "game/scenes/nodes/KivoNode1Mediator.h"

CheckpointKivo2D* CheckpointKivo2D::create(Zaro::Checkpoint* element, int colorScheme,
                                           const MapElementAnimations& animations,
                                           Zaro::NodeGridTracker& tracker,
                                           Zaro::ZOrderManager& zOrders) {
    return Scena::createConstructed<CheckpointKivo2D>(element, colorScheme, animations, tracker,
                                                      zOrders);
}

CheckpointKivo2D::CheckpointKivo2D(Zaro::Checkpoint* element, int colorScheme,
                                   const MapElementAnimations& animations,
                                   Zaro::NodeGridTracker& tracker, Zaro::ZOrderManager& zOrders)
    : m_element(element), m_colorScheme(colorScheme), m_animations(animations), m_tracker(tracker),
      m_zOrders(zOrders) {}

// Defined here because the header only declares the mediator types, and unique_ptr needs them
// complete to delete them.
CheckpointKivo2D::~CheckpointKivo2D() = default;

bool CheckpointKivo2D::init() {
    if (!Sprite::init()) {
        return false;
    }
    m_lit = LitCheckpoint::create(m_zOrders);
    if (m_lit == nullptr) {
        return false;
    }
    // Schemes count from 1 here and from 0 in the post, so 1 to 4 become 0 to 3.
    m_lit->SetColorScheme(m_colorScheme - 1);
    m_lit->SetLightParent(this);
    addChild(m_lit);
    m_lit->setPosition(m_lit->getContentSize().width / 2, m_lit->getContentSize().height / 2);
    m_visual = std::make_unique<CheckpointVisualMediator>(m_lit, m_animations);
    // Built with the post, the mediator is then given this sprite as its node, so show and hide
    // act on the whole tile.
    m_visual->SetNode(this);
    // Holds a plain pointer to m_visual. Members are destroyed in reverse order of declaration, so
    // the mediator goes before the visual it points to.
    m_mediator = std::make_unique<KivoNode1Mediator>(this, m_visual.get());
    m_element2D =
        std::make_unique<Zaro::Checkpoint2D>(m_element, *m_mediator, m_tracker, m_zOrders);
    m_element2D->Init();
    return true;
}

void CheckpointKivo2D::update(float) {
    m_element2D->Update();
}
