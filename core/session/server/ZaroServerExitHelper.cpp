/*
 * Decides when a server without clients may leave its loop, by comparing the game clock with the
 * moment the game was first seen empty. Update is a single step that never waits: it cancels or
 * starts the countdown, then closes the game and raises the exit flag as the thresholds pass. The
 * caller has to keep calling it and act on the flags.
 */
#include "core/session/server/ZaroServerExitHelper.h"

#include "core/session/protocol/ServerReplies.h"
#include "core/session/records/GameInstance.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/TextConversions.h"
#include "foundation/utilities/Timer.h"

namespace Zaro {

bool ZaroServerExitHelper::HasActiveClients() const {
    return !m_instance.clientIds.empty();
}

void ZaroServerExitHelper::Update() {
    // The exit decision is final: a client joining after this point no longer cancels it.
    if (m_shouldExit) {
        return;
    }
    if (HasActiveClients()) {
        // Clearing the start flag makes the next empty spell count from its own beginning, and
        // commands reopen even if the half-way point had passed.
        if (m_countdownStarted) {
            m_countdownStarted = false;
            m_shouldExit = false;
            m_acceptingCommands = true;
            m_logger.Log(Zavediduver::Logger::INFO, "Player joined shutdown countdown canceled");
        }
        return;
    }
    if (!m_countdownStarted) {
        StartCountdown();
    }
    const uint64_t elapsed = m_clock.Time() - m_countdownStart;
    // With a wait of 5000, 2499 does nothing, 2500 closes the game and 5000 sets the exit flag.
    // The accepting flag limits the end record to one per countdown.
    if (elapsed >= (m_waitBeforeExit >> 1) && m_acceptingCommands) {
        SendGameInstanceEndCommand();
    }
    if (elapsed >= m_waitBeforeExit) {
        m_shouldExit = true;
    }
}

void ZaroServerExitHelper::StartCountdown() {
    m_countdownStart = m_clock.Time();
    m_countdownStarted = true;
    m_logger.Log(Zavediduver::Logger::INFO, "Game is now empty, " +
                                                Zavediduver::ToString(m_waitBeforeExit) +
                                                " milliseconds until shutdown");
}

void ZaroServerExitHelper::SendGameInstanceEndCommand() {
    m_acceptingCommands = false;
    const uint32_t host = m_instance.hostId;
    const Halvo::CommandHeader header = ServerHeader(CommandID::GameInstanceEnded, host, host, 0);
    Zavediduver::BinaryStream stream;
    header.Serialize(stream);
    Zavediduver::ClientData record{header.routeSource, header.routeDestination, header.flag,
                                   stream.MoveBuffer()};
    // A full queue drops the record, as every record the server sends.
    m_outgoing.push(record);
    m_logger.Log(Zavediduver::Logger::INFO, "Game is now closed no further commands allowed");
}

} // namespace Zaro
