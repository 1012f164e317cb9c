#pragma once

#include <cstdint>
#include <string>

namespace Scena {
class Scene;
} // namespace Scena

// How one hop of the front end's road replaces the running scene: the engine's transition
// and its length in seconds. Cut replaces at once, without a transition.
struct SceneHop {
    enum class Kind : uint8_t { Cut, Fade, FromTop, FromBottom, UpwardTileFade };

    Kind kind = Kind::Cut;
    float seconds = 0.0f;
};

// Replaces the running scene by `next` through the hop's transition. A scene that could not
// be made (null) is never handed to a transition: the running scene stays and the log says
// that `what` was not made. Returns whether a replacement was asked for. Main thread only.
bool ReplaceRunningScene(Scena::Scene* next, const SceneHop& hop, const std::string& what);
