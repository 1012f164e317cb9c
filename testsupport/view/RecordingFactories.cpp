/*
 * Sends both kinds of map element to the same Make, so they share one list in creation order. The
 * property rows are ignored: size and scale come from the factory's own fields.
 */
#include "testsupport/view/RecordingFactories.h"

#include "core/level/elements/FreeMapElement.h"
#include "core/level/elements/WholeTileMapElement.h"

namespace Zaro::Testing {

SpriteMediator*
RecordingMapElement2DFactory::DoCreateWholeTileElement(const TileElementProperties&,
                                                       WholeTileMapElement* element) {
    return Make(element);
}

SpriteMediator* RecordingMapElement2DFactory::DoCreateFreeElement(const FreeElementProperties&,
                                                                  FreeMapElement* element) {
    return Make(element);
}

} // namespace Zaro::Testing
