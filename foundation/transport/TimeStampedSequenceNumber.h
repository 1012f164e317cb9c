#pragma once

#include <boost/lockfree/spsc_queue.hpp>
#include <cstdint>

// A packet's sequence number with a time in milliseconds of the client's clock: when it was
// sent or when its acknowledgement arrived, or, in the round-trip tracker's results, the
// round-trip time.
struct TimeStampedSequenceNumber {
    uint32_t sequence = 0;
    uint64_t time = 0;

    bool operator==(const TimeStampedSequenceNumber& other) const = default;
};

namespace Nerio {

// Acknowledgements from the network thread (producer) to the sender thread (consumer). The
// capacity is given at construction; a full queue refuses the push.
using AckQueue = boost::lockfree::spsc_queue<TimeStampedSequenceNumber>;

} // namespace Nerio
