/*
 * Ties a lever sprite to its core element. The frame is loaded first, then the visual mediator,
 * the node mediator and the core presentation are built, each on the one before; update relies on
 * that presentation, so it needs a successful init.
 */
#include "game/elements/levers/LeverKivo2D.h"

#include "engine/base/Ref.h"
#include "game/elements/levers/LeverVisualMediator.h"
#include "game/scenes/nodes/KivoNode1Mediator.h"

LeverKivo2D* LeverKivo2D::create(Zaro::Lever* element, const std::string& frameName) {
    return Scena::createConstructed<LeverKivo2D>(element, frameName);
}

LeverKivo2D::LeverKivo2D(Zaro::Lever* element, std::string frameName)
    : m_element(element), m_frameName(std::move(frameName)) {}

// Defined here, where the mediators are complete types; the header only forward-declares them.
LeverKivo2D::~LeverKivo2D() = default;

bool LeverKivo2D::init() {
    if (!initWithSpriteFrameName(m_frameName)) {
        return false;
    }
    m_visual = std::make_unique<LeverVisualMediator>(this);
    m_mediator = std::make_unique<KivoNode1Mediator>(this, m_visual.get());
    m_element2D = std::make_unique<Zaro::Lever2D>(m_element, *m_mediator);
    m_element2D->Init();
    return true;
}

void LeverKivo2D::update(float) {
    m_element2D->Update();
}
