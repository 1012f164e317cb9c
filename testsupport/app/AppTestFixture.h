#pragma once

#include "engine/audio/AudioBackend.h"
#include "testsupport/engine/SceneTestFixture.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace AppTesting {

// The application shell's process-wide state as a fresh launch finds it, over the scene
// layer's test fixture: a recording audio back end of the test's own, the audio facade with
// nothing playing at global volumes 1, the settings and the save records at their defaults,
// the positional audio engine without a map node or followed sounds and no default instance
// published, and a scratch writable folder named after the test. At the end the application
// object is destroyed, the services are shut down, logging is ended and the folder goes.
class AppTest : public Scena::Testing::SceneTest {
protected:
    void SetUp() override;
    void TearDown() override;

    Scena::RecordingAudioBackend& audio() { return *m_audio; }
    // The audio lines since the last call, without their frame numbers.
    std::vector<std::string> takeSounds();

    const std::filesystem::path& writable() const { return m_writable->path(); }
    void writeFile(const std::string& name, const std::string& bytes) const;
    // Empty when the file is missing.
    std::string readFile(const std::string& name) const;
    bool fileExists(const std::string& name) const;
    // The names in the writable folder, sorted.
    std::vector<std::string> filesInWritable() const;
    // The build's generated assets as the asset root, until the test ends.
    void useGeneratedAssets();

private:
    Scena::RecordingAudioBackend* m_audio = nullptr;
    std::unique_ptr<Scena::Testing::ScratchFolder> m_writable;
    std::string m_oldAssetRoot;
};

} // namespace AppTesting
