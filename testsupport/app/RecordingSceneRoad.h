#pragma once

#include "app/SceneRoad.h"

#include <vector>

namespace Scena {
class Scene;
} // namespace Scena

namespace AppTesting {

// The front end's road for tests of the scenes below it, installed as g_sceneRoad while it
// lives (the road installed before comes back at its end). Each destination asked for is
// recorded and answered with a fresh empty scene, or with null while `makesNothing` is set.
class RecordingSceneRoad : public SceneRoad {
public:
    RecordingSceneRoad();
    ~RecordingSceneRoad() override;
    RecordingSceneRoad(const RecordingSceneRoad&) = delete;
    RecordingSceneRoad& operator=(const RecordingSceneRoad&) = delete;

    Scena::Scene* Create(Destination destination) override;
    // How many times the destination was asked for.
    int Count(Destination destination) const;

    std::vector<Destination> asked;
    // The scenes made, in order; the engine owns them.
    std::vector<Scena::Scene*> made;
    bool makesNothing = false;

private:
    SceneRoad* m_previous;
};

} // namespace AppTesting
