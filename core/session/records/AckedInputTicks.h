#pragma once

#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Iterables.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>
#include <vector>

namespace Zaro {

// The input ticks the server took from one client in that client's latest command.
class AckedInputTicks : public Zavediduver::Serializable {
public:
    // Client id and the u32 tick count.
    static constexpr uint32_t FixedSize = 8;

    AckedInputTicks() = default;
    AckedInputTicks(uint32_t clientId, std::vector<uint32_t> ticks)
        : clientId(clientId), ticks(std::move(ticks)) {}

    static AckedInputTicks Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override {
        return FixedSize + 4 * static_cast<uint32_t>(ticks.size());
    }

    bool operator==(const AckedInputTicks& other) const {
        return clientId == other.clientId && ticks == other.ticks;
    }

    uint32_t clientId = 0;
    std::vector<uint32_t> ticks;
};

} // namespace Zaro

template <> struct Zavediduver::MinReadSize<Zaro::AckedInputTicks> {
    static constexpr std::size_t kValue = Zaro::AckedInputTicks::FixedSize;
};
