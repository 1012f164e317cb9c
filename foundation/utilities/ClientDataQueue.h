#pragma once

#include "foundation/utilities/ClientData.h"

#include <boost/lockfree/spsc_queue.hpp>

namespace Zavediduver {

// Hand-over of messages between exactly one producer thread and one consumer thread. The
// capacity is given at construction; a push onto a full queue returns false and stores nothing.
using ClientDataQueue = boost::lockfree::spsc_queue<ClientData>;

} // namespace Zavediduver
