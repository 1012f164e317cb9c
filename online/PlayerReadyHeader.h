#pragma once

#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>

namespace ZaroLobby {

// The lobby's confirmation that a room member is ready.
class PlayerReadyHeader : public Zavediduver::Serializable {
public:
    static PlayerReadyHeader Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return 4; }

    uint32_t clientId = 0;
};

} // namespace ZaroLobby
