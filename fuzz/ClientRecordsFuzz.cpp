// Hands arbitrary bytes to a game client as one record from its server, then runs a frame:
// the record is read by the client's incoming command factory (headers, snapshots with their
// score blocks, player changes, game instances) and executed. Nothing the server sends may
// crash the client, read past the end or end its frame with an exception.
#include "core/session/client/ZaroClient.h"
#include "core/session/input/InputManager.h"

#include <cstdint>
#include <cstdlib>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Zavediduver::ClientDataQueue incoming(4);
    Zavediduver::ClientDataQueue outgoing(64);
    Zaro::InputManager inputs;
    Zaro::ZaroClient client(incoming, outgoing);
    client.SetTickTimeDelta(0.03f);
    client.SetInputManager(&inputs);
    client.SetClientID(3);
    client.SetInputLatency(10);
    for (const auto id : {Zaro::ScoreKeeperID::DeathCount, Zaro::ScoreKeeperID::Timer,
                          Zaro::ScoreKeeperID::TimeAttack, Zaro::ScoreKeeperID::LimitedLives}) {
        client.AddScoreKeeperID(id);
    }
    incoming.push(Zavediduver::ClientData{0, 3, 1, Zavediduver::Buffer(data, data + size)});
    try {
        client.Update(0.03f);
        client.Update(0.1f);
    } catch (const std::exception&) {
        std::abort();
    }
    Zavediduver::ClientData sent;
    while (outgoing.pop(sent)) {
    }
    return 0;
}
