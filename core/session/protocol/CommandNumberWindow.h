#pragma once

#include <cstdint>

namespace Zaro {

// How far the command numbers of one sender may move on between two of its commands that
// arrive. The numbers between were spent on commands that did not: dropped at a full queue
// (no queue of a session holds more than 512 records, and a command passes one at each end)
// or lost on the link, where a client that loses a second of them is dropped as silent long
// before it could lose this many. A number further on is not the sender's own.
constexpr uint32_t kCommandNumberWindow = 2 * 512;

} // namespace Zaro
