// Kinds that the base dictionary tables lacked although the readers and the element factory
// take them (the elevator pad that ends every story floor among them): a map holding each
// of them must load.
#include "core/level/elements/CoinElement.h"
#include "core/level/elements/CombinedElement.h"
#include "core/level/elements/FreeMapElement.h"
#include "core/level/elements/MapElementID.h"
#include "core/level/elements/WholeTileMapElement.h"
#include "core/level/tests/RecordRoundTrip.h"
#include "content/floors/MapBuilder.h"
#include "testsupport/level/MapLoading.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <typeinfo>
#include <vector>

namespace Zaro {
namespace {

// Makes a default record of class Record that carries the given kind. The template parameter is
// the concrete class, while MapBuilder::Record is what the builder accepts.
template <typename Record> MapBuilder::Record Element(MapElementID kind) {
    auto record = std::make_unique<Record>();
    record->mapElementID = kind;
    // Through MapElement: combined records hold a second serialisable part.
    std::unique_ptr<MapElement> element = std::move(record);
    return element;
}

struct KindRange {
    const char* name;
    // Inclusive, so a range with a single kind has equal ends.
    MapElementID first;
    MapElementID last;
    std::function<MapBuilder::Record(MapElementID)> make;
    // A reference is enough, because type_info objects last until the program ends.
    const std::type_info& recordClass;
};

// Builds one map per range, imports its bytes and compares the elements with what was added.
TEST(AddedKinds, AMapHoldingEachOfThemLoads) {
    const KindRange ranges[] = {
        {"note tiles", 10046, 10048, Element<MusicalNoteElement>, typeid(MusicalNoteElement)},
        {"ice floor", 20019, 20019, Element<WholeTileMapElement>, typeid(WholeTileMapElement)},
        {"elevator pad", 20021, 20021, Element<ElevatorPadElement>, typeid(ElevatorPadElement)},
        {"coins", 30179, 30185, Element<CoinElement>, typeid(CoinElement)},
        {"hats", 30265, 30274, Element<CircleNumberedElement>, typeid(CircleNumberedElement)},
        {"free elements", 40003, 40017, Element<FreeMapElement>, typeid(FreeMapElement)},
        {"more free elements", 40019, 40022, Element<FreeMapElement>, typeid(FreeMapElement)},
    };
    for (const KindRange& range : ranges) {
        SCOPED_TRACE(range.name);
        // A fresh builder for each range keeps the indexes below starting at zero and ties a
        // failure to the range named in the trace.
        MapBuilder builder;
        for (MapElementID kind = range.first; kind <= range.last; ++kind) {
            builder.AddMapElement(range.make(kind));
        }
        MapComponents map;
        ASSERT_NO_THROW(ImportMap(builder.BuildBytes(), map));
        // Fatal, like the import check: a failure ends the whole test, so later ranges are not
        // tried. The coins, 30179 to 30185, must give 7 elements.
        ASSERT_EQ(map.mapElements.size(), range.last - range.first + 1);
        for (std::size_t i = 0; i < map.mapElements.size(); ++i) {
            // Elements must come back in the order added, so the coin at index 6 has kind 30185.
            EXPECT_EQ(map.mapElements[i]->mapElementID, range.first + i);
            // The kind number could be right on an object of the wrong class, so the class is
            // checked too.
            EXPECT_EQ(testing::TypeOf(*map.mapElements[i]), range.recordClass);
        }
    }
}

} // namespace
} // namespace Zaro
