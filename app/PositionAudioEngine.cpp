/*
 * Holds the default instance pointer and throws from Get while that pointer is still null.
 */
#include "app/PositionAudioEngine.h"

#include <stdexcept>

PositionAudioEngine* PositionAudioEngine::m_default = nullptr;

PositionAudioEngine& PositionAudioEngine::Get() {
    if (m_default == nullptr) {
        throw std::runtime_error("positionAudioEngine not instantiated!");
    }
    return *m_default;
}
