// Reads arbitrary bytes as one of the game protocol's records, picked by the first byte. Map
// states are read with the readers of a client world built from a real level, so trap and
// element entries reach the real factories. A bad record must end in an exception, never in
// a crash, a read past the end or unbounded memory; a record that reads must write back as
// many bytes as it claims.
#include "core/session/protocol/AddPlayerHeader.h"
#include "core/session/protocol/ClientAddPlayerHeader.h"
#include "core/session/protocol/CommandData.h"
#include "core/session/protocol/KickPlayersHeader.h"
#include "core/session/records/AckedInputTicks.h"
#include "core/session/records/GameInstance.h"
#include "testsupport/session/SessionLevel.h"

#include <cstdint>
#include <cstdlib>
#include <exception>

namespace {

Zaro::Testing::SessionWorld& World() {
    static Zaro::Testing::SessionWorld world(Zaro::Testing::BuildSessionLevel(40).BuildBytes(),
                                             Zaro::Testing::SessionElements(20));
    return world;
}

template <typename Record> void CheckWritesWhatItClaims(const Record& record) {
    Zavediduver::BinaryStream stream;
    record.Serialize(stream);
    if (stream.GetBuffer().size() != record.GetReadSize()) {
        std::abort();
    }
}

template <typename Record> void Read(Zavediduver::ByteReader& in) {
    CheckWritesWhatItClaims(Record::Deserialize(in));
}

void ReadRecord(uint8_t which, Zavediduver::ByteReader& in) {
    const Zaro::MapStateReaders readers = World().GetClientReaders();
    switch (which % 11) {
    case 0:
        CheckWritesWhatItClaims(Zaro::GameState::Deserialize(in, readers));
        break;
    case 1:
        CheckWritesWhatItClaims(Zaro::MapState::Deserialize(in, readers));
        break;
    case 2:
        CheckWritesWhatItClaims(Zaro::CommandData::Deserialize(in, readers));
        break;
    case 3:
        Read<Zaro::ClientState>(in);
        break;
    case 4:
        Read<Zaro::InputState>(in);
        break;
    case 5:
        Read<Zaro::AckedInputTicks>(in);
        break;
    case 6:
        Read<Zaro::PlayerInfo>(in);
        break;
    case 7:
        Read<Zaro::GameInstance>(in);
        break;
    case 8:
        Read<Zaro::AddPlayerHeader>(in);
        break;
    case 9:
        Read<Zaro::ClientAddPlayerHeader>(in);
        break;
    default:
        Read<Zaro::KickPlayersHeader>(in);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    Zavediduver::ByteReader in(data + 1, size - 1);
    try {
        ReadRecord(data[0], in);
    } catch (const std::exception&) {
        // Refusing the record is the expected outcome for most inputs.
    }
    return 0;
}
