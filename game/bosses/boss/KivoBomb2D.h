#pragma once

#include "engine/nodes/Sprite.h"

#include <memory>

namespace Zaro {
class Bomb;
class NodeGridTracker;
class NodeMediator;
class ZOrderManager;
} // namespace Zaro

class Bomb2DVisualMediator;
class KivoBomb;
class KivoNode1Mediator;

// The trap node of a bomb: the bomb's picture and the mediators that show the core bomb's
// states. Main thread only.
class KivoBomb2D : public Scena::Sprite {
public:
    // Null when the node cannot be built.
    static KivoBomb2D* create(Zaro::Bomb* bomb, Zaro::ZOrderManager& zOrders,
                              Zaro::NodeGridTracker& tracker);
    KivoBomb2D();
    ~KivoBomb2D() override;
    using Scena::Sprite::init;
    bool init(Zaro::Bomb* bomb, Zaro::ZOrderManager& zOrders, Zaro::NodeGridTracker& tracker);
    void update(float dt) override;

    // Null when there is none.
    Zaro::NodeMediator* GetMediator() const;
    KivoBomb* GetBomb() const { return m_picture; }

private:
    std::unique_ptr<Bomb2DVisualMediator> m_visual;
    KivoBomb* m_picture = nullptr;
    Zaro::Bomb* m_bomb = nullptr;
    // The interval trap presentation of the core.
    struct Element;
    std::unique_ptr<Element> m_element;
    std::unique_ptr<KivoNode1Mediator> m_nodeMediator;
};
