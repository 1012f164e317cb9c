#pragma once

#include "core/level/elements/MapElementID.h"
#include "core/session/snapshots/NumberedElementStateFactory.h"

#include <memory>

namespace Zaro {

class InteractiveMapElementState;
class NumberedElementManager;

// A world's reader of numbered-element states: the record read is chosen by the kind of the
// map record of that world's element with the received number.
class NumberedElementStateFactoryImpl : public NumberedElementStateFactory {
public:
    explicit NumberedElementStateFactoryImpl(const NumberedElementManager& elements)
        : m_elements(elements) {}

    // Throws std::runtime_error "No such element number" for a number the world does not
    // hold, and "invalid numbered element id" for a kind that sends no state.
    using NumberedElementStateFactory::Create;
    std::unique_ptr<InteractiveMapElementState> Create(unsigned int number,
                                                       Zavediduver::ByteReader& bytes) override;

    // Whether elements of the kind send a state.
    static bool HasState(MapElementID kind);
    // The kind table alone: reads the state record of an element of that kind.
    static std::unique_ptr<InteractiveMapElementState> ReadState(MapElementID kind,
                                                                 Zavediduver::ByteReader& in);

private:
    const NumberedElementManager& m_elements;
};

} // namespace Zaro
