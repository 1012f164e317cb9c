/*
 * Runs a client and a server in one process, joined by queues. Update drives the client on the
 * caller's thread, then ProcessCommandData carries records both ways and wakes the server, which
 * runs on a thread of its own. Map, tick length, collectables and score keepers concern both
 * sides, so each is passed to both. The started flag gates Update and WaitForServer and changes
 * together with the server's start, pause, resume and stop.
 */
#include "core/session/local/SinglePlayerZaro.h"

#include "core/session/records/GameInstance.h"

#include <stdexcept>

namespace Zaro {

namespace {

// A record leaves its queue only once the destination took it: a full destination keeps the
// rest where they are for the next frame, so no record is ever lost.
void Move(Zavediduver::ClientDataQueue& from, Zavediduver::ClientDataQueue& to) {
    while (from.read_available() > 0) {
        if (!to.push(from.front())) {
            return;
        }
        from.pop();
    }
}

GameInstance LocalGameInstance(uint32_t clientId) {
    GameInstance instance;
    instance.clientIds.insert(clientId);
    return instance;
}

} // namespace

SinglePlayerZaro::SinglePlayerZaro(const Zavediduver::Clock& clock)
    : m_server(m_serverIncoming, m_serverOutgoing, clock) {
    m_client.SetTickTimeDelta(m_tickSeconds);
    m_client.SetInputManager(&m_inputs);
    m_client.SetClientID(m_clientId);
    m_client.SetInputLatency(PlaybackLatencyMs);
    // The input manager throws for a client without an entry, so this has to precede the first
    // input.
    m_inputs.Create(m_clientId);
    m_server.AddClient(m_clientId);
    m_server.SetGameInstance(LocalGameInstance(m_clientId));
    m_server.SetTickTimeDelta(m_tickSeconds);
}

SinglePlayerZaro::~SinglePlayerZaro() {
    if (m_serverThread.joinable()) {
        // Stop comes before join, which waits for the server's Start to return. Destroying a
        // thread that is still joinable would end the process.
        m_server.Stop();
        m_serverThread.join();
    }
}

void SinglePlayerZaro::LoadMap(std::istream& map) {
    m_client.LoadMap(map);
    // The client has read from the stream, so its state is cleared and it is rewound for the
    // server to read the same bytes. The stream must be seekable, with the map at position 0.
    map.clear();
    map.seekg(0);
    m_server.LoadMap(map);
}

void SinglePlayerZaro::Update(float seconds) {
    if (!m_started) {
        return;
    }
    // The client goes first, so commands it pushes now leave in the same frame; replies moved
    // afterwards wait for its next Update.
    m_client.Update(seconds);
    ProcessCommandData();
}

void SinglePlayerZaro::ProcessCommandData() {
    Move(m_clientOutgoing, m_serverIncoming);
    // Injected messages queue up behind the client's own records, and wait in their queue while
    // the destination is full.
    Move(m_serverInject, m_serverIncoming);
    Move(m_serverOutgoing, m_clientIncoming);
    Move(m_clientInject, m_clientIncoming);
    // Tests what is waiting, not what was just moved, so records left from an earlier frame wake
    // the server again.
    if (m_serverIncoming.read_available() > 0) {
        m_server.Wake();
    }
}

void SinglePlayerZaro::SetCollectableData(const CollectableData& data) {
    m_client.SetCollectableData(data);
    m_server.SetCollectableData(data);
}

void SinglePlayerZaro::StartServer() {
    // A thread that ran once is kept until destruction joins it; the server does not start
    // again after a Stop either.
    if (m_serverThread.joinable()) {
        throw std::runtime_error("server already started");
    }
    m_started = true;
    m_serverThread = std::thread([this] { m_server.Start(); });
}

void SinglePlayerZaro::WaitForServer() {
    if (!m_started || !m_serverThread.joinable()) {
        return;
    }
    m_server.WaitUntilIdle();
    // Fetches the replies at once, so the next Update finds them without another frame in between.
    Move(m_serverOutgoing, m_clientIncoming);
}

void SinglePlayerZaro::Pause() {
    // With the flag down Update returns early, so the client stands still together with the
    // server.
    m_started = false;
    m_server.Pause();
}

void SinglePlayerZaro::Resume() {
    m_started = true;
    m_server.Resume();
}

void SinglePlayerZaro::Stop() {
    m_started = false;
    // The thread is not joined here; the destructor does that.
    m_server.Stop();
}

void SinglePlayerZaro::AddScoreKeeper(std::unique_ptr<ScoreKeeper>& keeper) {
    // The id is read first, because the server gets the pointer by reference and may leave it
    // empty.
    m_client.AddScoreKeeperID(keeper->GetID());
    m_server.AddScoreKeeper(keeper);
}

void SinglePlayerZaro::RemoveMoneyScoreKeeper() {
    m_server.RemoveMoneyScoreKeeper();
    m_client.RemoveMoneyScoreKeeper();
}

std::vector<ScoreKeeperID> SinglePlayerZaro::GetScoreKeepersIDs() {
    return m_client.GetScoreInterpolator().GetScoreKeeperIDs();
}

bool SinglePlayerZaro::InjectServerMessage(const Zavediduver::ClientData& message) {
    // False means the queue is full and the message was not taken; an accepted one travels with
    // the next ProcessCommandData that finds room.
    return m_serverInject.push(message);
}

bool SinglePlayerZaro::InjectClientMessage(const Zavediduver::ClientData& message) {
    return m_clientInject.push(message);
}

} // namespace Zaro
