/*
 * Carries a list of kicked client ids as a command payload that can be serialized, sized and
 * compared.
 */
#pragma once

#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>
#include <vector>

namespace Zaro {

// The client ids the server kicked, as it tells the remaining clients.
class KickPlayersHeader : public Zavediduver::Serializable {
public:
    KickPlayersHeader() = default;
    explicit KickPlayersHeader(std::vector<uint32_t> clientIds) : clientIds(std::move(clientIds)) {}

    static KickPlayersHeader Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    // A u32 count and four bytes per id: three ids take 16 bytes, an empty list 4.
    uint32_t GetReadSize() const override {
        return 4 + 4 * static_cast<uint32_t>(clientIds.size());
    }

    // Order counts: the same ids in another sequence compare unequal.
    bool operator==(const KickPlayersHeader& other) const { return clientIds == other.clientIds; }

    std::vector<uint32_t> clientIds;
};

} // namespace Zaro
