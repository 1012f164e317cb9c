/*
 * Turns queued acknowledgement numbers into an ack and a bit field. WriteAckTo restores the last
 * result, moves the newest numbers from the shared list into the shared use-count map, counts a
 * use for those near the ack, and keeps the outcome for the next call. Until both containers are
 * set, the header is left untouched.
 */
#include "foundation/transport/AckProcessor.h"

#include <algorithm>

namespace Nerio {

namespace {

constexpr uint32_t kAckBitCount = 32;

uint32_t Distance(uint32_t a, uint32_t b) {
    // Unsigned differences wrap, so the smaller one is the distance even across the wrap point: 2
    // and 0xFFFFFFFF are 3 apart.
    return std::min(a - b, b - a);
}

} // namespace

void AckProcessor::WriteAckTo(OvoloHeader& header) {
    if (m_recievedNumbers == nullptr || m_useCounts == nullptr) {
        return;
    }
    ClearAcks();
    ProcessAcks();
    header.ack = m_lastAck;
    header.ackBits = m_lastAckBits;
}

void AckProcessor::ProcessAcks() {
    if (m_recievedNumbers == nullptr || m_useCounts == nullptr) {
        return;
    }
    PrepAckCountsUsingRecvSequenceNumbers();
    UpdateAllAckExCounts();
    EraseUseCountsOutsideWindow();
    RememberLastAcks();
}

void AckProcessor::ClearAcks() {
    m_ack = m_lastAck;
    m_ackBits = m_lastAckBits;
}

void AckProcessor::RememberLastAcks() {
    m_lastAck = m_ack;
    m_lastAckBits = m_ackBits;
}

void AckProcessor::PrepAckCountsUsingRecvSequenceNumbers() {
    // With nothing new the previous ack stays, and the numbers in its window are used once more.
    if (m_recievedNumbers->empty()) {
        return;
    }
    m_ack = PopLastRecvSequenceNumber();
    AddAckCountIfNotExist(m_ack);
    UpdateAckCountsWithNewSequenceNumbers();
}

void AckProcessor::UpdateAckCountsWithNewSequenceNumbers() const {
    // Older numbers than these stay in the list for later packets.
    for (uint32_t taken = 0; taken < kAckBitCount && !m_recievedNumbers->empty(); ++taken) {
        AddAckCountIfNotExist(PopLastRecvSequenceNumber());
    }
}

void AckProcessor::UpdateAllAckExCounts() {
    if (static_cast<int32_t>(m_ack) <= 0) {
        return;
    }
    // The lowest number is at least 1, so the countdown ends at 0 at the latest instead of
    // wrapping; ack 100 covers 100 down to 69.
    const uint32_t lowest = m_ack > kAckBitCount ? m_ack - (kAckBitCount - 1) : 1;
    for (uint32_t number = m_ack; number >= lowest; --number) {
        UpdateAckEx(number);
    }
}

void AckProcessor::IncrementAckCount(unsigned int number) const {
    ++(*m_useCounts)[number];
}

void AckProcessor::AddAckCountIfNotExist(unsigned int number) const {
    // An existing count is kept, so a repeated number does not start its uses anew.
    m_useCounts->try_emplace(number, 0);
}

bool AckProcessor::AckCountExists(unsigned int number) const {
    return m_useCounts->contains(number);
}

unsigned int AckProcessor::PopLastRecvSequenceNumber() const {
    const uint32_t number = m_recievedNumbers->back();
    m_recievedNumbers->pop_back();
    return number;
}

void AckProcessor::UpdateAckEx(unsigned int number) {
    const auto found = m_useCounts->find(number);
    if (found != m_useCounts->end()) {
        if (found->second >= static_cast<int32_t>(kAckBitCount)) {
            // Erasing here makes the check below fail, so a used-up number sets no bit.
            m_useCounts->erase(found);
        } else {
            ++found->second;
        }
    }
    if (SequenceNumberIsInAckRange(number) && AckCountExists(number)) {
        // The range check keeps the shift below 32; ack 10 and number 7 give bit 2.
        m_ackBits |= 1u << (m_ack - number - 1);
    }
}

bool AckProcessor::SequenceNumberIsInAckRange(unsigned int number) const {
    return number < m_ack && m_ack - number < kAckBitCount;
}

void AckProcessor::EraseUseCountsOutsideWindow() const {
    std::erase_if(*m_useCounts, [this](const auto& entry) {
        return Distance(entry.first, m_ack) >= kUseCountWindow;
    });
}

} // namespace Nerio
