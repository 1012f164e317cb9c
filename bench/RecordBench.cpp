// Writing and reading a snapshot-sized record (a few kilobytes of mixed fields and lists),
// beside a plain memcpy of the same bytes.
#include "foundation/geometry/FPoint.h"
#include "foundation/geometry/Rect.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Iterables.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Builds one fixed snapshot and times three jobs over its bytes: serialising it, parsing it back
// and copying it raw. UnitState is the list element nested in Snapshot, and both types pair a
// Serialize with a static Deserialize. The stream carries no field tags that these types write, so
// both sides must handle the fields in the same order and widths.
struct UnitState : Zavediduver::Serializable {
    uint32_t clientId = 0;
    uint8_t state = 0;
    GeometryLib::FPoint position, velocity;
    static UnitState Deserialize(Zavediduver::ByteReader& in) {
        UnitState u;
        u.clientId = in.Read<uint32_t>("client id");
        u.state = in.Read<uint8_t>("state");
        u.position = GeometryLib::FPoint::Deserialize(in);
        u.velocity = GeometryLib::FPoint::Deserialize(in);
        return u;
    }
    void Serialize(Zavediduver::BinaryStream& s) const override {
        s.WriteValue(clientId);
        s.WriteValue(state);
        position.Serialize(s);
        velocity.Serialize(s);
    }
    // 4 bytes of id, 1 of state and 8 for each of the two points; a new field must be added here
    // as well as in both directions of the serialisation.
    uint32_t GetReadSize() const override { return 21; }
};

struct Snapshot : Zavediduver::Serializable {
    uint32_t tick = 0;
    std::string level;
    std::vector<UnitState> units;
    std::map<uint32_t, uint32_t> trapStates;
    std::set<uint32_t> acknowledged;

    static Snapshot Deserialize(Zavediduver::ByteReader& in) {
        Snapshot s;
        s.tick = in.Read<uint32_t>("tick");
        s.level = in.ReadString("level");
        // The element type comes from the container passed in, so swapping two of these calls
        // would read one list's bytes as another's.
        Zavediduver::DeserializeValueSerializableIterable(in, s.units);
        Zavediduver::DeserializePairedValueIterable(in, s.trapStates);
        Zavediduver::DeserializeValueIterable(in, s.acknowledged);
        return s;
    }
    void Serialize(Zavediduver::BinaryStream& s) const override {
        s.WriteValue(tick);
        Zavediduver::SerializeTypeIterable(s, level);
        Zavediduver::SerializeSerializableIterable(s, units);
        Zavediduver::SerializePairedValueIterable(s, trapStates);
        Zavediduver::SerializeTypeIterable(s, acknowledged);
    }
    uint32_t GetReadSize() const override {
        // The tick, then a 4-byte count ahead of the level's characters and of each list. For
        // MakeSnapshot's data that is 4 + (4 + 18) + (4 + 336) + (4 + 2400) + (4 + 256) = 3030
        // bytes.
        return 4 + 4 + static_cast<uint32_t>(level.size()) + 4 + 21 * units.size() + 4 +
               8 * trapStates.size() + 4 + 4 * acknowledged.size();
    }
};

// Uses constants only, so every benchmark works on equal content; state and velocity keep their
// defaults in all 16 units.
Snapshot MakeSnapshot() {
    Snapshot s;
    s.tick = 1234;
    s.level = "maps/floor_042.map";
    for (uint32_t i = 0; i < 16; ++i) {
        s.units.push_back({});
        s.units.back().clientId = i;
        s.units.back().position = GeometryLib::FPoint(i * 16.0f, i * 8.0f);
    }
    for (uint32_t i = 0; i < 300; ++i) {
        s.trapStates.emplace(i, i % 6);
    }
    for (uint32_t i = 0; i < 64; ++i) {
        s.acknowledged.insert(1000 + i);
    }
    return s;
}

void BM_SnapshotWrite(benchmark::State& state) {
    const Snapshot snapshot = MakeSnapshot();
    for (auto _ : state) {
        // A new stream each iteration keeps buffer growth inside the measured time, and MoveBuffer
        // leaves this one spent.
        Zavediduver::BinaryStream stream;
        snapshot.Serialize(stream);
        Zavediduver::Buffer bytes = stream.MoveBuffer();
        benchmark::DoNotOptimize(bytes.data());
    }
    // The written buffers are gone by now, so throughput rests on GetReadSize matching what
    // Serialize writes.
    state.SetBytesProcessed(state.iterations() * snapshot.GetReadSize());
}
BENCHMARK(BM_SnapshotWrite);

void BM_SnapshotRead(benchmark::State& state) {
    Zavediduver::BinaryStream stream;
    MakeSnapshot().Serialize(stream);
    // A reference into the stream, which therefore has to outlive the loop.
    const Zavediduver::Buffer& bytes = stream.GetBuffer();
    for (auto _ : state) {
        // Starts again at the first byte; the time also covers building and destroying the string,
        // vector, map and set.
        Zavediduver::ByteReader in(bytes.data(), bytes.size());
        Snapshot read = Snapshot::Deserialize(in);
        benchmark::DoNotOptimize(read.tick);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_SnapshotRead);

void BM_SnapshotMemcpy(benchmark::State& state) {
    Zavediduver::BinaryStream stream;
    MakeSnapshot().Serialize(stream);
    const Zavediduver::Buffer& bytes = stream.GetBuffer();
    // Allocated once outside the loop, so the baseline has no allocation cost, unlike the write
    // and read benchmarks.
    std::vector<unsigned char> copy(bytes.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_SnapshotMemcpy);

} // namespace
