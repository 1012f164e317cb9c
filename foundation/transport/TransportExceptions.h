#pragma once

#include <exception>

namespace Nerio {

// The clock gave an acknowledgement an arrival time before its packet was sent.
class RTTLessThanZeroException : public std::exception {};

// An acknowledgement named a sequence number that is not (or no longer) waiting.
class TimeStampedSequenceNumberDoesNotExistException : public std::exception {};

class InvalidUDPRecieverConstruction : public std::exception {};
class InvalidUDPSenderConstruction : public std::exception {};

// An endpoint text was empty or had no colon before its port.
class InvalidEndpointStringException : public std::exception {};

} // namespace Nerio
