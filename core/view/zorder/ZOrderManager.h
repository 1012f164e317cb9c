#pragma once

#include "foundation/geometry/FPoint.h"

namespace Zaro {

// The local z-orders of a level's nodes, all children of the one map node. Rows are grid
// rows (0 at the bottom of the map), y values map pixels. Floor values are the layer of floor
// tiles, IME values the layer of elements, traps and players; lower rows get larger values, so
// they are drawn in front.
class ZOrderManager {
public:
    virtual int GetFloorZOrderFromGridY(int row) = 0;
    virtual int GetFloorZOrderFromPosY(float y) = 0;
    virtual int GetFloorBaseZOrderFromGridY(int row) = 0;
    virtual int GetFloorBaseZOrderFromPosY(float y) = 0;
    virtual int GetFloorUpperZOrderFromGridY(int row) = 0;
    virtual int GetFloorUpperZOrderFromPosY(float y) = 0;
    virtual int GetIMEZOrderFromGridY(int row) = 0;
    virtual int GetIMEZOrderFromPosY(float y) = 0;
    virtual int GetIMEBaseZOrderFromGridY(int row) = 0;
    virtual int GetIMEBaseZOrderFromPosY(float y) = 0;
    virtual int GetIMEUpperZOrderFromGridY(int row) = 0;
    virtual int GetIMEUpperZOrderFromPosY(float y) = 0;
    virtual int GetPlayerZ(const GeometryLib::FPoint& position) = 0;

protected:
    ~ZOrderManager() = default;
};

} // namespace Zaro
