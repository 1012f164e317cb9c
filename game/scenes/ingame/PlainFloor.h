#pragma once

namespace Scena {
class Node;
}

// A plain floor under the whole map, for maps whose cells have no floor elements of their own.
void AddPlainFloor(Scena::Node& mapNode);
