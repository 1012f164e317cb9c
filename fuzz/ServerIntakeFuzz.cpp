// Feeds arbitrary records (credited source, payload) to a game server over a small level
// and runs its command passes. Nothing may crash, read out of bounds or leave the pass: a
// bad record is logged and dropped.
#include "core/level/format/MapProperties.h"
#include "core/session/server/ZaroServer.h"
#include "testsupport/session/SessionLevel.h"

#include <cstddef>
#include <cstdint>

namespace {

const Zavediduver::Buffer& Level() {
    static const Zavediduver::Buffer map =
        Zaro::Testing::BuildSessionLevel(2).SetGrid(Zaro::MapProperties(512, 512, 16)).BuildBytes();
    return map;
}

} // namespace

// Each record: u8 credited source, u8 payload length, then the payload.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Zavediduver::ClientDataQueue incoming(64);
    Zavediduver::ClientDataQueue outgoing(1024);
    Zaro::ZaroServer server(incoming, outgoing);
    Zavediduver::ByteReader map(Level().data(), Level().size());
    server.LoadMap(map);
    for (const uint32_t client : {0u, 1u, 11u}) {
        server.AddClient(client);
    }
    size_t at = 0;
    while (at + 2 <= size) {
        const uint32_t source = data[at];
        const size_t length = data[at + 1];
        at += 2;
        const size_t taken = length < size - at ? length : size - at;
        Zavediduver::ClientData record{source, 0, 0,
                                       Zavediduver::Buffer(data + at, data + at + taken)};
        at += taken;
        incoming.push(record);
        server.ExecuteCommands();
        outgoing.reset();
    }
    return 0;
}
