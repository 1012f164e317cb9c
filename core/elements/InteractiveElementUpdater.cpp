/*
 * Advances the registered elements one after another through their virtual Update, passing each
 * the same step time.
 */
#include "core/elements/InteractiveElementUpdater.h"

#include "core/elements/InteractiveMapElement.h"

namespace Zaro {

void InteractiveElementUpdater::Update(float seconds) {
    for (UpdatableInteractiveMapElement* element : m_elements) {
        element->Update(seconds);
    }
}

} // namespace Zaro
