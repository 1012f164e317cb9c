#pragma once

#include "foundation/utilities/ClientData.h"

#include <boost/lockfree/spsc_queue.hpp>
#include <iterator>

namespace Zavediduver {

// Hand-over of messages between exactly one producer thread and one consumer thread. The
// capacity is given at construction; a push onto a full queue returns false and stores nothing.
using ClientDataQueue = boost::lockfree::spsc_queue<ClientData>;

// Pushes the message by moving its payload into the queue (the queue's own push copies it).
// On a full queue nothing is stored, the message is left as it was and false is returned.
inline bool PushMoved(ClientDataQueue& queue, ClientData& message) {
    const auto first = std::make_move_iterator(&message);
    return queue.push(first, std::next(first)) != first;
}

} // namespace Zavediduver
