#pragma once

#include "content/floors/MapBuilder.h"
#include "core/level/elements/MapElement.h"

#include <memory>

namespace Zaro {

// A map element for the builder. Elements with a shape have two Serializable bases, so they
// reach the builder through their one MapElement base.
template <typename Element> MapBuilder::Record AsElement(std::unique_ptr<Element> element) {
    return std::unique_ptr<MapElement>(std::move(element));
}

} // namespace Zaro
