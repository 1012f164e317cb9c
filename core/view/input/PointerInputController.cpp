/*
 * Offers a pointer position to the registered areas in order and stops at the first that claims
 * it; a claim other than kConsumed is queued for the client with the point that area answered.
 */
#include "core/view/input/PointerInputController.h"

#include "core/session/input/InputManager.h"
#include "core/session/records/InputData.h"

namespace Zaro {

void PointerInputController::InputAt(const GeometryLib::FPoint& screenPoint) {
    for (Inputable* area : m_areas) {
        const Inputable::Answer answer = area->InputAt(screenPoint);
        if (answer.second == Inputable::kNotClaimed) {
            continue;
        }
        if (answer.second != Inputable::kConsumed) {
            m_inputs.AddInputData(m_clientId,
                                  InputData(static_cast<InputID>(answer.second), answer.first));
        }
        return;
    }
}

} // namespace Zaro
