#pragma once

#include "core/elements/boss/Boss.h"
#include "core/elements/states/BossState.h"
#include "core/level/elements/BossElement.h"
#include "core/view/elements/SimpleTrap2D.h"

namespace Zaro {

// The boss is a trap presentation ordered in the middle of its row's floor layer.
class Boss2D : public SimpleTrap2D<Boss, BossElement, BossState> {
public:
    using SimpleTrap2D::SimpleTrap2D;

    void Init() override;
};

} // namespace Zaro
