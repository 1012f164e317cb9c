/*
 * Replaces the global scene road for the object's lifetime and notes each request. The former road
 * returns on destruction, so nested recorders must end in reverse order.
 */
#include "testsupport/app/RecordingSceneRoad.h"

#include "engine/scenes/Scene.h"

#include <algorithm>

namespace AppTesting {

RecordingSceneRoad::RecordingSceneRoad() : m_previous(g_sceneRoad) {
    g_sceneRoad = this;
}

RecordingSceneRoad::~RecordingSceneRoad() {
    g_sceneRoad = m_previous;
}

Scena::Scene* RecordingSceneRoad::Create(Destination destination) {
    // Noted before the makesNothing check, so refused requests count too.
    asked.push_back(destination);
    if (makesNothing) {
        return nullptr;
    }
    Scena::Scene* scene = Scena::Scene::create();
    made.push_back(scene);
    return scene;
}

int RecordingSceneRoad::Count(Destination destination) const {
    return static_cast<int>(std::count(asked.begin(), asked.end(), destination));
}

} // namespace AppTesting
