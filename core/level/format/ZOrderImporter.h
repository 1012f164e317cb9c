#pragma once

#include "core/level/format/StreamImporter.h"
#include "core/level/presentation/ZOrder.h"

#include <vector>

namespace Zaro {

// Reads the z-order section: a count, then size-prefixed records.
class ZOrderImporter : public Zavediduver::StreamImporter {
public:
    explicit ZOrderImporter(std::vector<ZOrder>& zOrders) : m_zOrders(zOrders) {}

    void ImportFromStream(Zavediduver::ByteReader& in) override;

private:
    std::vector<ZOrder>& m_zOrders;
};

} // namespace Zaro
