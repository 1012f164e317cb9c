// Drives the bounded cursor and the generic list readers over arbitrary bytes. The first
// byte of each round picks the reader; every reader must either succeed within the bytes or
// throw ReadError.
#include "foundation/geometry/Point.h"
#include "foundation/geometry/Rect.h"
#include "foundation/utilities/ByteReader.h"
#include "foundation/utilities/Iterables.h"
#include "foundation/utilities/Uint32Serializable.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Zavediduver::ByteReader in(data, size);
    // Only ReadError is caught: it is the expected end for bytes that run short. Any other
    // exception leaves the function and counts as a finding.
    try {
        while (!in.AtEnd()) {
            // Position of the selector byte itself, taken before it is read, so that the seek case
            // can tell whether the round moved forward.
            const std::size_t before = in.Position();
            // The remainder is 0 to 8, and 8 falls to the default case; a byte of 17, for
            // instance, gives 8.
            switch (in.Read<uint8_t>("selector") % 9) {
            case 0: {
                std::set<uint32_t> values;
                Zavediduver::DeserializeValueIterable(in, values);
                break;
            }
            case 1: {
                std::set<GeometryLib::Point> points;
                Zavediduver::DeserializeValueIterable(in, points);
                break;
            }
            case 2: {
                std::vector<GeometryLib::Rect> rects;
                Zavediduver::DeserializeValueSerializableIterable(in, rects);
                break;
            }
            case 3: {
                std::map<uint32_t, uint32_t> pairs;
                Zavediduver::DeserializePairedValueIterable(in, pairs);
                break;
            }
            case 4:
                in.ReadString("string");
                break;
            case 5: {
                // The frame is a reader of its own, limited to the size just read, so the
                // rectangle is read from it and not from the rest of the input.
                auto frame = in.Frame(in.Read<uint16_t>("frame size"), "frame");
                GeometryLib::FRect::Deserialize(frame);
                break;
            }
            case 6:
                Zavediduver::Uint32Serializable::Deserialize(in);
                break;
            case 7:
                in.Seek(in.Read<uint8_t>("offset"), "seek");
                // With the selector at position 20, seeking to 20 would read the same byte again
                // without end; landing on 21 or later is progress.
                if (in.Position() <= before) {
                    return 0; // a backward seek would loop forever
                }
                break;
            default: {
                // Same container as case 1, but filled through the serializable reader.
                std::set<GeometryLib::Point> points;
                Zavediduver::DeserializeValueSerializableIterable(in, points);
                break;
            }
            }
        }
    } catch (const Zavediduver::ReadError&) {
    }
    return 0;
}
