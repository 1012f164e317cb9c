#pragma once

#include "core/view/zorder/ZOrderManager.h"

namespace Zaro {

// The z-order manager of a player sprite shown outside a level (the launch's intro), where
// there are no rows to order by: every answer is 0.
class MockZOrderManager final : public ZOrderManager {
public:
    int GetFloorZOrderFromGridY(int) override { return 0; }
    int GetFloorZOrderFromPosY(float) override { return 0; }
    int GetFloorBaseZOrderFromGridY(int) override { return 0; }
    int GetFloorBaseZOrderFromPosY(float) override { return 0; }
    int GetFloorUpperZOrderFromGridY(int) override { return 0; }
    int GetFloorUpperZOrderFromPosY(float) override { return 0; }
    int GetIMEZOrderFromGridY(int) override { return 0; }
    int GetIMEZOrderFromPosY(float) override { return 0; }
    int GetIMEBaseZOrderFromGridY(int) override { return 0; }
    int GetIMEBaseZOrderFromPosY(float) override { return 0; }
    int GetIMEUpperZOrderFromGridY(int) override { return 0; }
    int GetIMEUpperZOrderFromPosY(float) override { return 0; }
    int GetPlayerZ(const GeometryLib::FPoint&) override { return 0; }
};

} // namespace Zaro
