#pragma once

#include "engine/audio/AudioBackend.h"

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace Scena {

class Scheduler;

// Plays sounds through SDL2_mixer on the desktop. Files are read under the asset root and
// decoded whole on first play or preload, then kept until uncached. Each sound plays on a
// mixer channel of its own, so ids map to channels one to one. A file that is missing or
// cannot be decoded gets kInvalidId from `play` and an error in the engine log.
//
// The mixer reports a channel's end on its audio thread; the end is posted through the
// scheduler and the finish callback runs on the main thread in the next frame. `update` has
// nothing to do. One back end can hold the audio device at a time. Main thread only, but
// for the mixer's own callback.
class SdlAudioBackend : public AudioBackend {
public:
    // Opens the audio device with SDL's default driver (SDL_AUDIODRIVER chooses another);
    // null, with the reason in the engine log, when it cannot be opened.
    static std::unique_ptr<SdlAudioBackend> open();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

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
    void setFinishCallback(int id, FinishCallback callback) override;
    void preload(const std::string& file, std::function<void(bool)> done) override;
    void uncache(const std::string& file) override;
    void update(float) override {}

private:
    // More sounds at once than this fail to play.
    static constexpr int kMaxChannels = 256;

    struct Sound {
        std::string file;
        int channel = -1;
        float volume = 1.0f;
        bool paused = false;
        FinishCallback finished;
    };

    explicit SdlAudioBackend(Scheduler& scheduler);
    static void channelFinished(int channel);
    Mix_Chunk* chunkFor(const std::string& file);
    int freeChannel();
    void finish(int id);
    void release(std::map<int, Sound>::iterator sound);

    Scheduler* m_scheduler;
    // Lets posted ends that arrive after the back end is gone do nothing.
    std::shared_ptr<char> m_alive = std::make_shared<char>();
    std::map<std::string, Mix_Chunk*> m_chunks;
    std::map<int, Sound> m_sounds;
    // The id whose sound a channel plays, read by the mixer's thread when the channel ends.
    // A channel is written only while it is free: before its sound starts, after its end
    // was taken on the main thread or it was halted.
    std::array<std::atomic<int>, kMaxChannels> m_channelIds{};
    std::array<bool, kMaxChannels> m_channelBusy{};
    int m_allocated = 0;
    int m_nextId = 1;
};

} // namespace Scena
