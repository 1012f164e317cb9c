#pragma once

#include "engine/nodes/Node.h"

#include <vector>

namespace Scena {
class DrawNode;
class FiniteTimeAction;
} // namespace Scena

// The boss's health on screen: a red caption over a column of hand-drawn red blocks, one per
// health point, 20 units apart going down from the bar's origin. Main thread only.
class BossHealth : public Scena::Node {
public:
    static BossHealth* create();
    bool init() override;
    ~BossHealth() override;

    // One block more per call up to n; every block beyond n shrinks away at once.
    void SetHealth(unsigned int n);
    // A new block, not yet added anywhere.
    Scena::DrawNode* CreateHealthBlock();

    const std::vector<Scena::DrawNode*>& GetBlocks() const { return m_blocks; }

private:
    std::vector<Scena::DrawNode*> m_blocks;
    Scena::FiniteTimeAction* m_pop = nullptr;
    Scena::FiniteTimeAction* m_remove = nullptr;
};
