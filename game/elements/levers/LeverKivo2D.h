#pragma once

#include "core/view/elements/Lever2D.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <string>

class KivoNode1Mediator;
class LeverVisualMediator;

// The sprite of a lever, on its own frame. Main thread only.
class LeverKivo2D : public Scena::Sprite {
public:
    // The element is not owned. Null when the frame is missing.
    static LeverKivo2D* create(Zaro::Lever* element, const std::string& frameName);
    LeverKivo2D(Zaro::Lever* element, std::string frameName);
    ~LeverKivo2D() override;
    bool init() override;

    void update(float seconds) override;

    KivoNode1Mediator* GetMediator() const { return m_mediator.get(); }

private:
    Zaro::Lever* m_element;
    std::string m_frameName;
    std::unique_ptr<LeverVisualMediator> m_visual;
    std::unique_ptr<KivoNode1Mediator> m_mediator;
    std::unique_ptr<Zaro::Lever2D> m_element2D;
};
