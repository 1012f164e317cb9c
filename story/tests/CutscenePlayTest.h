#pragma once

#include "engine/assets/TextureCache.h"
#include "engine/nodes/Node.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/Scene.h"
#include "frontend/screens/tests/ScreensTestFixture.h"

#include <vector>

// A whole cutscene played from an empty scene; the parts its chain removes can be kept for
// the test to look at, and the texture cache lets its replies go at the end.
class CutscenePlayTest : public ScreensTesting::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        director().runWithScene(Scena::Scene::create());
        runFrames(1, kFrame);
    }
    void TearDown() override {
        for (Scena::Node* node : m_kept) {
            node->release();
        }
        cache().setHoldReplies(false);
        cache().cancelAllReplies();
        ScreensTest::TearDown();
    }
    static Scena::TextureCache& cache() { return Scena::TextureCache::getInstance(); }
    // A part the chain removes stays here for the test to look at.
    template <typename Part> Part* Keep(Part* part) {
        part->retain();
        m_kept.push_back(part);
        return part;
    }

    // How often the end action ran.
    int m_ended = 0;

private:
    std::vector<Scena::Node*> m_kept;
};
