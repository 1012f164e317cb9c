#pragma once

#include "core/view/nodes/VariadicNodeMediator.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <vector>

class KivoNode1Mediator;

// Wall decor: a window frame through which a living landscape of the story phase is seen,
// clipped to the opening. It reads no game state and only runs its own endless actions. All
// random choices are made once, when it is built. Main thread only.
class BigWindow : public Scena::Sprite {
public:
    // Phases 1 to 4; any other phase is drawn as phase 1.
    static BigWindow* create(int phase);
    ~BigWindow() override;
    using Sprite::init;
    bool init(int phase);

    Zaro::SpriteMediator* GetMediator() const;
    // The first player's sprite, kept for the view's sake; not owned and not read.
    void Track(Scena::Node* node) { m_tracked = node; }

    int GetPhase() const { return m_phase; }
    Scena::Sprite* GetFrame() const { return m_frame; }
    const std::vector<Scena::Sprite*>& GetLayers() const { return m_layers; }

private:
    void CreatePhaseObjects();
    Scena::Node* CreateMask();
    void CreateP1Objects();
    void CreateP2Objects();
    void CreateP3Objects();
    void CreateP4Objects();
    Scena::Sprite* AddLayer(const char* frame);

    std::unique_ptr<KivoNode1Mediator> m_mediator;
    Scena::Node* m_tracked = nullptr;
    std::vector<Scena::Sprite*> m_layers;
    Scena::Sprite* m_frame = nullptr;
    int m_phase = 0;
};
