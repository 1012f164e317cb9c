#pragma once

#include "core/session/records/PlayerInfo.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>
#include <string>

namespace ZaroLobby {

// The platform and nickname a player asks the lobby for a game or an open session with. The
// lobby takes at most 36 nickname bytes, so a longer nickname goes out cut to them, before a
// character that would not fit whole.
class ClientQuickJoinHeader : public Zavediduver::Serializable {
public:
    static constexpr uint32_t MaxNicknameBytes = 36;

    ClientQuickJoinHeader() = default;
    ClientQuickJoinHeader(Zaro::PlayerSystemPlatform platform, const std::string& nickname);

    // A nickname over the limit is refused, as no client writes one.
    static ClientQuickJoinHeader Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return 5 + static_cast<uint32_t>(nickname.size()); }

    Zaro::PlayerSystemPlatform platform = 0;
    // At most MaxNicknameBytes bytes.
    std::string nickname;
};

} // namespace ZaroLobby
