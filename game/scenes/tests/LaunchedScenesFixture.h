#pragma once

#include "testsupport/engine/SceneTestFixture.h"

#include <filesystem>
#include <memory>
#include <string>

namespace GameScenesTesting {

// The play scenes as a launched game runs them: the generated assets as the asset root with
// every sprite sheet of the launch in the frame cache, a scratch writable folder for the save
// files, the settings of a second start (no control picker, touch to move), an empty layout
// registry and the default positional audio.
class LaunchedScenesTest : public Scena::Testing::SceneTest {
protected:
    // The writable folder's name stands in the temporary folder.
    explicit LaunchedScenesTest(std::string folder) : m_folder(std::move(folder)) {}

    void SetUp() override;
    void TearDown() override;
    // What must go after the scenes and before the launch state is put back.
    virtual void ReleaseAfterScenes() {}

    std::filesystem::path Saved(const std::string& name) const { return m_writable->path() / name; }

private:
    std::string m_folder;
    std::string m_oldAssetRoot;
    std::unique_ptr<Scena::Testing::ScratchFolder> m_writable;
};

} // namespace GameScenesTesting
