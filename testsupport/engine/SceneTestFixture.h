#pragma once

#include "engine/base/EngineLog.h"
#include "engine/nodes/Node.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/Scene.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Scena::Testing {

// The scene layer is one process-wide director, as on a device. Each test starts from an
// ended director with the default 1024 x 576 screen, runs its own scene, steps frames with
// the frame times it names, and ends the director again, so no node, action or callback
// leaks from one test into the next; the live-object count proves it.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Director& director() { return Director::getInstance(); }
    // A fresh running scene, entered as the director enters a first scene.
    Scene* runScene();
    void runFrames(int frames, float dt);
    // Frames of dt until `seconds` are covered (the last frame may run over).
    void runFor(float seconds, float dt);

    // Engine log lines of this test.
    std::vector<std::string> m_log;
    // For probes: outlives the director's end in TearDown.
    std::vector<std::string> m_journal;

private:
    int64_t m_liveAtStart = 0;
};

// A scratch asset root named after the running test, made at construction and set as the
// asset root; the previous root comes back and the folder goes at destruction.
class ScratchAssetRoot {
public:
    explicit ScratchAssetRoot(const std::string& prefix);
    ~ScratchAssetRoot();
    ScratchAssetRoot(const ScratchAssetRoot&) = delete;
    ScratchAssetRoot& operator=(const ScratchAssetRoot&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
    std::string m_oldRoot;
};

// A node or scene that writes every hook into a journal as "name:hook" and counts its
// inits and updates.
template <typename Base> class Probe : public Base {
public:
    static Probe* create(std::vector<std::string>* journal, const std::string& name) {
        return createObject<Probe>(journal, name);
    }
    using Base::init;
    bool init(std::vector<std::string>* journal, const std::string& name) {
        m_journal = journal;
        m_name = name;
        ++inits;
        return Base::init();
    }
    ~Probe() override { note("destroyed"); }

    void onEnter() override {
        note("enter");
        Base::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        note("entered");
        Base::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        note("exiting");
        Base::onExitTransitionDidStart();
    }
    void onExit() override {
        note("exit");
        Base::onExit();
    }
    void cleanup() override {
        note("cleanup");
        Base::cleanup();
    }
    void update(float) override { ++updates; }

    int updates = 0;
    int inits = 0;

private:
    void note(const char* hook) { m_journal->push_back(m_name + ":" + hook); }

    std::vector<std::string>* m_journal = nullptr;
    std::string m_name;
};

using ProbeNode = Probe<Node>;
using ProbeScene = Probe<Scene>;

} // namespace Scena::Testing
