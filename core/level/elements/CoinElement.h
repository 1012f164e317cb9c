#pragma once

#include "core/level/elements/CombinedElement.h"

#include <cstdint>

namespace Zaro {

// A coin: a pick-up that credits money.
class CoinElement : public RecordReader<CoinElement, CircleNumberedElement> {
public:
    void ReadFields(Zavediduver::ByteReader& in);
    void Serialize(Zavediduver::BinaryStream& stream) const override;
    uint32_t GetReadSize() const override { return CircleNumberedElement::GetReadSize() + 4; }

    uint32_t value = 0;
};

} // namespace Zaro
