#pragma once

#include "core/level/format/StreamImporter.h"
#include "core/level/traps/GroupedTrapElement.h"
#include "core/level/traps/TrapElement.h"
#include "foundation/utilities/Logger.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Zaro {

// Head of the traps section: how many trap and group records follow, in any order.
class TrapElementMapHeader : public Zavediduver::Serializable {
public:
    static TrapElementMapHeader Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return 8; }

    uint32_t trapCount = 0;
    uint32_t groupCount = 0;
};

// Reads the traps section: each record is a u32 size and that many bytes, its class chosen by
// its kind id alone. Traps and groups go to their own vectors, each in file order.
class TrapElementImporter : public Zavediduver::StreamImporter {
public:
    TrapElementImporter(std::vector<std::unique_ptr<TrapElement>>& traps,
                        std::vector<std::unique_ptr<GroupedTrapElement>>& groups);

    // A file that stops before the section holds none.
    void ImportFromStream(Zavediduver::ByteReader& in) override;
    // Reads one framed record and appends it to its vector.
    void CreateOne(Zavediduver::ByteReader& in) const;

private:
    std::vector<std::unique_ptr<TrapElement>>& m_traps;
    std::vector<std::unique_ptr<GroupedTrapElement>>& m_groups;
    Zavediduver::Logger m_logger;
};

} // namespace Zaro
