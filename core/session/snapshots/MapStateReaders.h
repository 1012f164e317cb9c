#pragma once

namespace Zaro {

class NumberedElementStateFactory;
class TrapStateFactory;

// The state readers of one world, which the map states that world receives are read with.
// Each world passes its own, so a client never reads through another world's managers. A
// map state with trap or element entries and no reader for them is refused.
struct MapStateReaders {
    TrapStateFactory* traps = nullptr;
    NumberedElementStateFactory* elements = nullptr;
};

} // namespace Zaro
