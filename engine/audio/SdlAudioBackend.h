#pragma once

#include "engine/audio/AudioBackend.h"

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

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
// for the mixer's own callbacks.
//
// The current time is counted from the bytes the mixer has taken from the sound, so it
// runs ahead of what is heard by the device's buffer. Setting it plays the rest of the
// decoded sound from there on the same channel; a loop plays a copy turned to start there.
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
    float getCurrentTime(int id) const override;
    bool setCurrentTime(int id, float seconds) override;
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
        bool loop = false;
        // The decoded file, owned by the cache.
        Mix_Chunk* chunk = nullptr;
        // After a time was set: what the channel plays instead, owned here, over the rest of
        // `chunk` or over `turned`, the loop turned to start at `startByte`.
        Mix_Chunk* played = nullptr;
        std::vector<uint8_t> turned;
        uint32_t startByte = 0;
        FinishCallback finished;
    };

    explicit SdlAudioBackend(Scheduler& scheduler);
    static void channelFinished(int channel);
    // On the mixer's thread: counts the bytes mixed from a channel into `counter`.
    static void countMixed(int channel, void* stream, int length, void* counter);
    // Starts `chunk` on the channel of `sound`, its byte count from zero; false when the
    // mixer refuses.
    bool start(int id, Sound& sound, Mix_Chunk* chunk);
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
    // Bytes mixed from each channel's sound since it started, written by the mixer's thread.
    std::array<std::atomic<uint64_t>, kMaxChannels> m_channelBytes{};
    std::array<bool, kMaxChannels> m_channelBusy{};
    // Of the device's format: bytes of one second, and of one sample frame.
    uint32_t m_bytesPerSecond = 0;
    uint32_t m_frameBytes = 0;
    int m_allocated = 0;
    int m_nextId = 1;
};

} // namespace Scena
