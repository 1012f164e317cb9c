#pragma once

namespace Scena {
class Node;
}

// The one place where engine z-orders are read and written. Float z-orders from the core's
// z-order arithmetic are truncated toward zero.
class KivoZOrderHelper {
public:
    static int GetLocalZOrder(const Scena::Node& node);
    static int GetGlobalZOrder(const Scena::Node& node);
    static void SetLocalZOrder(Scena::Node& node, int zOrder);
    static void SetGlobalZOrder(Scena::Node& node, int zOrder);
    static void SetLocalZOrder(Scena::Node& node, float zOrder);
    static void SetGlobalZOrder(Scena::Node& node, float zOrder);
};
