#include "game/scenes/nodes/KivoZOrderHelper.h"

#include "engine/nodes/Node.h"

#include <cmath>
#include <limits>

namespace {

// A float z-order out of the int range (or not a number) saturates rather than invoking an
// undefined conversion.
int Truncated(float zOrder) {
    if (std::isnan(zOrder)) {
        return 0;
    }
    constexpr float kHighest = 2147483520.0f; // the largest float below 2^31
    if (zOrder >= kHighest) {
        return std::numeric_limits<int>::max();
    }
    if (zOrder <= -kHighest) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(zOrder);
}

} // namespace

int KivoZOrderHelper::GetLocalZOrder(const Scena::Node& node) {
    return node.getLocalZOrder();
}

int KivoZOrderHelper::GetGlobalZOrder(const Scena::Node& node) {
    return Truncated(node.getGlobalZOrder());
}

void KivoZOrderHelper::SetLocalZOrder(Scena::Node& node, int zOrder) {
    node.setLocalZOrder(zOrder);
}

void KivoZOrderHelper::SetGlobalZOrder(Scena::Node& node, int zOrder) {
    node.setGlobalZOrder(static_cast<float>(zOrder));
}

void KivoZOrderHelper::SetLocalZOrder(Scena::Node& node, float zOrder) {
    node.setLocalZOrder(Truncated(zOrder));
}

void KivoZOrderHelper::SetGlobalZOrder(Scena::Node& node, float zOrder) {
    node.setGlobalZOrder(static_cast<float>(Truncated(zOrder)));
}
