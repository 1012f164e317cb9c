#pragma once

#include "foundation/geometry/Point.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Serializable.h"

#include <cstdint>
#include <string>

namespace Zaro {

// One line of a map's dialogue, played by number and shown at a map position.
class DialogEntry : public Zavediduver::Serializable {
public:
    DialogEntry() = default;
    DialogEntry(std::string text, std::string speaker, uint32_t dialogNumber,
                GeometryLib::Point position)
        : text(std::move(text)), speaker(std::move(speaker)), dialogNumber(dialogNumber),
          position(position) {}

    static DialogEntry Deserialize(Zavediduver::ByteReader& in);

    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override;

    bool operator==(const DialogEntry& other) const {
        return text == other.text && speaker == other.speaker &&
               dialogNumber == other.dialogNumber && position == other.position;
    }

    std::string text;
    // The name of the node the dialogue window points at; empty for no pointer.
    std::string speaker;
    uint32_t dialogNumber = 0;
    // In map pixels.
    GeometryLib::Point position;
};

} // namespace Zaro
