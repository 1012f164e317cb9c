/*
 * Builds a character sprite around a live record and unit, gives it a name label, and cuts it
 * loose from both when asked. Initialisation makes the mediator, the hat, the controller and the
 * presentation in that order, because the presentation is handed raw pointers to the mediator and
 * the controller. Detach drops the presentation and swaps the record for a private copy.
 * Initialisation dereferences the unit, so it has to come before Detach.
 */
#include "game/characters/Character2D.h"

#include "core/view/units/SteerableXD.h"
#include "engine/nodes/Label.h"
#include "game/characters/KivoPlayerAnimController.h"
#include "game/scenes/nodes/KivoNode1Mediator.h"

namespace {

constexpr const char* kLabelFont = "fonts/riffic.ttf";
constexpr int kLabelZOrder = 10;

Scena::Label* MakeLabel(const std::string& name, float size, const Scena::Color4B& outline,
                        int outlineWidth) {
    Scena::Label* label = Scena::Label::createWithTTF(name, kLabelFont, size);
    label->enableOutline(outline, outlineWidth);
    return label;
}

} // namespace

Character2D::Character2D(const Zaro::Character& character, Zaro::Steerable& unit,
                         Zaro::ZOrderManager& zOrders, Character2DReplacer* replacer)
    : m_character(&character), m_unit(&unit), m_zOrders(zOrders), m_replacer(replacer) {}

Character2D::~Character2D() {
    // The presentation calls the controller and drives the mediator, so it goes first.
    m_steerableXD.reset();
    // Left alone, members would go in reverse order of declaration, the controller before the
    // presentation that calls it; the resets here turn that round.
    m_controller.reset();
    m_mediator.reset();
}

bool Character2D::initWithSpriteFrameName(const std::string& name) {
    if (!Sprite::initWithSpriteFrameName(name)) {
        return false;
    }
    m_mediator = std::make_unique<KivoNode1Mediator>(this, &m_nullVisual);
    SetHat(m_character->hat);
    m_controller = std::make_unique<KivoPlayerAnimController>(this, m_zOrders, nullptr);
    m_steerableXD = std::make_unique<Zaro::SteerableXD>(m_mediator.get(), *m_unit, *m_character,
                                                        m_controller.get(), m_zOrders);
    m_steerableXD->DisableRotation();
    m_steerableXD->Init();
    return true;
}

Zaro::NodeMediator* Character2D::GetMediator() const { return m_mediator.get(); }

void Character2D::StopUpdate() {
    if (m_steerableXD != nullptr) {
        m_steerableXD->StopUpdate();
    }
}

void Character2D::AddPlayerLabel(const std::string& name) {
    if (name.empty()) {
        return;
    }
    m_label = MakeLabel(name, 36, Scena::Color4B{0, 0, 0, 255}, 2);
    addChild(m_label, kLabelZOrder);
    m_label->setPosition(getContentSize().width * 0.5f, getContentSize().height + 20);
}

void Character2D::Highlight() {
    if (m_label == nullptr) {
        return;
    }
    // Text and scale are read before removal: the child list holds the label's reference, so
    // removeFromParent can destroy it.
    const std::string name = m_label->getString();
    const float scaleX = m_label->getScaleX();
    m_label->removeFromParent();
    m_label = MakeLabel(name, 50, Scena::Color4B{0, 212, 170, 255}, 3);
    m_label->setScaleX(scaleX);
    addChild(m_label, kLabelZOrder);
    m_label->setPosition(getContentSize().width * 0.5f, getContentSize().height + 20);
}

void Character2D::Detach() {
    if (m_ownCharacter.has_value()) {
        return;
    }
    // The pointer moves to the copy before the presentation goes, so GetCharacter stays usable
    // throughout. A second call returns early and keeps the first copy.
    m_ownCharacter = *m_character;
    m_character = &*m_ownCharacter;
    m_steerableXD.reset();
    m_unit = nullptr;
}
