#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Scena {

// What the audio facades play sounds through. Ids are positive; a sound that cannot be
// played gets kInvalidId. Finish callbacks run on the main thread, from `update`, once a
// sound that does not loop has played to its end (not when it is stopped). Main thread only.
class AudioBackend {
public:
    static constexpr int kInvalidId = -1;
    using FinishCallback = std::function<void(int id, const std::string& file)>;

    virtual ~AudioBackend() = default;

    virtual int play(const std::string& file, bool loop, float volume) = 0;
    virtual void stop(int id) = 0;
    virtual void stopAll() = 0;
    virtual void pause(int id) = 0;
    virtual void resume(int id) = 0;
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
    // Volume from 0 to 1; values outside are held to the range.
    virtual void setVolume(int id, float volume) = 0;
    virtual float getVolume(int id) const = 0;
    virtual bool isPlaying(int id) const = 0;
    // How far into its file a sound is, in seconds (within the current pass of a loop); 0 for
    // an id that does not play.
    virtual float getCurrentTime(int id) const = 0;
    // Goes on from `seconds` into the file; false, changing nothing, for an id that does not
    // play or a time outside the file.
    virtual bool setCurrentTime(int id, float seconds) = 0;
    virtual void setFinishCallback(int id, FinishCallback callback) = 0;
    // `done(true)` once the file is ready to play at once, `done(false)` when it cannot be.
    virtual void preload(const std::string& file, std::function<void(bool)> done) = 0;
    virtual void uncache(const std::string& file) = 0;
    // Advances playback by dt seconds of frame time.
    virtual void update(float dt) = 0;
};

// The back end in use, chosen at start-up; the recording one until another is set.
class Audio {
public:
    static AudioBackend& backend();
    static void setBackend(std::unique_ptr<AudioBackend> backend);
    // "sdl" opens the SDL2_mixer back end, "recording" records; false, keeping the back end
    // in use, for another name or when the device cannot be opened (the log says why).
    static bool useBackend(const std::string& name);
    // At start-up: the back end the environment variable SCENA_AUDIO names. Unset or empty
    // keeps the recording one, which plays nothing, as headless runs and tests want.
    static void chooseBackendAtStartUp();
};

// Plays nothing and writes down every call, one line each, prefixed with the director's
// frame number, so that tests and the headless runner can compare what was played. Sounds
// last one second unless told otherwise; files marked missing fail to play.
class RecordingAudioBackend : public AudioBackend {
public:
    int play(const std::string& file, bool loop, float volume) override;
    void stop(int id) override;
    void stopAll() override;
    void pause(int id) override;
    void resume(int id) override;
    void pauseAll() override;
    void resumeAll() override;
    void setVolume(int id, float volume) override;
    float getVolume(int id) const override;
    bool isPlaying(int id) const override;
    float getCurrentTime(int id) const override;
    bool setCurrentTime(int id, float seconds) override;
    void setFinishCallback(int id, FinishCallback callback) override;
    void preload(const std::string& file, std::function<void(bool)> done) override;
    void uncache(const std::string& file) override;
    void update(float dt) override;

    void setDuration(const std::string& file, float seconds) { m_durations[file] = seconds; }
    void setMissing(const std::string& file) { m_missing[file] = true; }
    const std::vector<std::string>& getLog() const { return m_log; }
    // The lines written since the last call.
    std::vector<std::string> takeNewLines();

private:
    struct Sound {
        std::string file;
        bool loop = false;
        float volume = 1.0f;
        float elapsed = 0.0f;
        bool paused = false;
        FinishCallback finished;
    };

    void write(const std::string& line);
    float lengthOf(const std::string& file) const;

    // By id; ids grow, so iteration order is the order of playing.
    std::map<int, Sound> m_sounds;
    std::map<std::string, float> m_durations;
    std::map<std::string, bool> m_missing;
    std::vector<std::string> m_log;
    std::size_t m_taken = 0;
    int m_nextId = 1;
};

} // namespace Scena
