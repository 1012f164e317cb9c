/*
 * Plays sounds through SDL_mixer, one channel per sound, from decoded files kept in a cache. The
 * main thread owns the maps of sounds and chunks; with the audio thread it shares, per channel, an
 * atomic sound id and an atomic count of mixed bytes. When a channel ends, the hook looks up its
 * id and posts `finish` to the main thread, which frees the channel and calls the callback.
 * Clearing the id before halting is what tells a deliberate stop from a natural end. Seeking
 * restarts the channel on a chunk that begins at the new place.
 */
#include "engine/audio/SdlAudioBackend.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/EngineLog.h"
#include "engine/scenes/Director.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace Scena {

namespace {

// The mixer's end-of-channel hook takes no user data, so the open back end is found here.
std::atomic<SdlAudioBackend*> g_openBackend{nullptr};

// Maps 0 to 1 onto the mixer's whole steps, 0 to MIX_MAX_VOLUME (128): 0.5 becomes 64.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

// Each failure undoes the steps before it and returns null, so a later call can try again. Only
// one back end may be open at a time, because the end hook finds it through a single global.
std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open() {
    if (g_openBackend.load() != nullptr) {
        logMessage(LogLevel::Error, "audio: the device is already open");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logMessage(LogLevel::Error, std::string("audio: SDL cannot start: ") + SDL_GetError());
        return nullptr;
    }
    // Compressed formats are optional: WAV plays without them.
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logMessage(LogLevel::Error,
                   std::string("audio: cannot open the device: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> backend(
        new SdlAudioBackend(Director::getInstance().getScheduler()));
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may differ from what was asked for, so byte sizes come from the actual format.
    // 16-bit stereo gives 2 * 2 = 4 bytes a frame, and at 44100 Hz 176400 bytes a second.
    Mix_QuerySpec(&frequency, &format, &channels);
    backend->m_frameBytes = uint32_t(SDL_AUDIO_BITSIZE(format) / 8) * uint32_t(channels);
    backend->m_bytesPerSecond = backend->m_frameBytes * uint32_t(frequency);
    backend->m_allocated = Mix_AllocateChannels(16);
    g_openBackend.store(backend.get());
    Mix_ChannelFinished(&SdlAudioBackend::channelFinished);
    return backend;
}

SdlAudioBackend::SdlAudioBackend(Scheduler& scheduler) : m_scheduler(&scheduler) {
    for (auto& id : m_channelIds) {
        id.store(kInvalidId);
    }
}

SdlAudioBackend::~SdlAudioBackend() {
    // Cleared before the halt below, so the ends it causes post nothing to the scheduler.
    g_openBackend.store(nullptr);
    Mix_ChannelFinished(nullptr);
    // Halting waits for a mix in progress, so no end hook runs past this line.
    Mix_HaltChannel(-1);
    // These go before the cached chunks, since a sought sound without loop plays straight out of a
    // cached chunk's buffer.
    for (auto& [id, sound] : m_sounds) {
        if (sound.played != nullptr) {
            Mix_FreeChunk(sound.played);
        }
    }
    for (auto& [file, chunk] : m_chunks) {
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// On the mixer's audio thread, with the device locked, or inside a halt on the main thread.
void SdlAudioBackend::channelFinished(int channel) {
    SdlAudioBackend* backend = g_openBackend.load();
    if (backend == nullptr || channel < 0 || channel >= kMaxChannels) {
        return;
    }
    const int id = backend->m_channelIds[static_cast<std::size_t>(channel)].load();
    if (id == kInvalidId) {
        return;
    }
    // The posted call may run after the back end is destroyed. The expired token then stops it
    // before it touches the raw pointer.
    std::weak_ptr<char> alive = backend->m_alive;
    backend->m_scheduler->runOnMainThread([backend, alive, id] {
        if (!alive.expired()) {
            backend->finish(id);
        }
    });
}

// On the mixer's audio thread, with the device locked.
void SdlAudioBackend::countMixed(int, void*, int length, void* counter) {
    static_cast<std::atomic<uint64_t>*>(counter)->fetch_add(uint64_t(std::max(length, 0)));
}

// Returns the decoded file, loading it on first use; the cache keeps ownership. Failures are not
// cached, so the next call tries the file again.
Mix_Chunk* SdlAudioBackend::chunkFor(const std::string& file) {
    auto cached = m_chunks.find(file);
    if (cached != m_chunks.end()) {
        return cached->second;
    }
    const std::vector<uint8_t> bytes = FileUtils::getInstance().getDataFromFile(file);
    if (bytes.empty()) {
        logMessage(LogLevel::Error, "audio: " + file + " not found");
        return nullptr;
    }
    // The mixer decodes into its own buffer, so `bytes` may go at the end of this function; the
    // final 1 makes it close the reader as well.
    Mix_Chunk* chunk =
        Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (chunk == nullptr) {
        logMessage(LogLevel::Error, "audio: cannot decode " + file + ": " + Mix_GetError());
        return nullptr;
    }
    m_chunks.emplace(file, chunk);
    return chunk;
}

// Finds an idle channel, or doubles the channel count up to kMaxChannels when all are taken.
// Growing from 16 makes 16 the first new index, valid only if the mixer really allocated more. The
// channel is not reserved here: `play` marks it busy once the sound has started.
int SdlAudioBackend::freeChannel() {
    for (int channel = 0; channel < m_allocated; ++channel) {
        if (!m_channelBusy[static_cast<std::size_t>(channel)]) {
            return channel;
        }
    }
    if (m_allocated >= kMaxChannels) {
        return -1;
    }
    const int first = m_allocated;
    m_allocated = Mix_AllocateChannels(std::min(2 * m_allocated, kMaxChannels));
    return first < m_allocated ? first : -1;
}

int SdlAudioBackend::play(const std::string& file, bool loop, float volume) {
    Mix_Chunk* chunk = chunkFor(file);
    if (chunk == nullptr) {
        return kInvalidId;
    }
    const int channel = freeChannel();
    if (channel < 0) {
        logMessage(LogLevel::Error, "audio: too many sounds at once to play " + file);
        return kInvalidId;
    }
    const int id = m_nextId++;
    Sound sound;
    sound.file = file;
    sound.channel = channel;
    sound.volume = std::clamp(volume, 0.0f, 1.0f);
    sound.loop = loop;
    sound.chunk = chunk;
    // Set before the start, so that not even the first samples are heard at the volume the
    // channel's previous sound left behind.
    Mix_Volume(channel, mixerVolume(volume));
    if (!start(id, sound, chunk)) {
        logMessage(LogLevel::Error, "audio: cannot play " + file + ": " + Mix_GetError());
        return kInvalidId;
    }
    m_channelBusy[static_cast<std::size_t>(channel)] = true;
    m_sounds.emplace(id, std::move(sound));
    return id;
}

// Starts a chunk on the sound's channel from byte count zero, both for a new sound and after a
// seek. On failure the slot has no id and no effect left, but the caller still has to deal with
// the sound itself.
bool SdlAudioBackend::start(int id, Sound& sound, Mix_Chunk* chunk) {
    const auto slot = static_cast<std::size_t>(sound.channel);
    m_channelBytes[slot].store(0);
    // Channel effects go when a sound ends, so each start counts anew.
    Mix_RegisterEffect(sound.channel, &SdlAudioBackend::countMixed, nullptr, &m_channelBytes[slot]);
    // Set before the sound starts: a short sound may end before Mix_PlayChannel returns.
    m_channelIds[slot].store(id);
    if (Mix_PlayChannel(sound.channel, chunk, sound.loop ? -1 : 0) < 0) {
        m_channelIds[slot].store(kInvalidId);
        Mix_UnregisterAllEffects(sound.channel);
        return false;
    }
    // A seek on a paused sound restarts its channel, which would otherwise be heard although
    // `paused` is still set.
    if (sound.paused) {
        Mix_Pause(sound.channel);
    }
    return true;
}

// Forgets a sound and frees its channel slot without halting the channel itself. The iterator is
// invalid afterwards, so callers copy what they still need first.
void SdlAudioBackend::release(std::map<int, Sound>::iterator sound) {
    const auto slot = static_cast<std::size_t>(sound->second.channel);
    m_channelIds[slot].store(kInvalidId);
    m_channelBusy[slot] = false;
    if (sound->second.played != nullptr) {
        // Freeing a chunk halts the channels playing it; the end finds no id.
        Mix_FreeChunk(sound->second.played);
    }
    m_sounds.erase(sound);
}

// Until this runs, an ended sound still counts as playing and its channel stays busy, so no new
// sound can take the slot in between.
void SdlAudioBackend::finish(int id) {
    auto it = m_sounds.find(id);
    if (it == m_sounds.end()) {
        // Stopped after its end was posted.
        return;
    }
    const std::string file = it->second.file;
    FinishCallback finished = std::move(it->second.finished);
    // Released before the callback, which may then play a new sound on this channel or stop
    // others.
    release(it);
    if (finished) {
        finished(id, file);
    }
}

void SdlAudioBackend::stop(int id) {
    auto it = m_sounds.find(id);
    if (it == m_sounds.end()) {
        return;
    }
    const int channel = it->second.channel;
    // Forgotten first, so the end that halting reports finds nothing to finish.
    release(it);
    Mix_HaltChannel(channel);
}

void SdlAudioBackend::stopAll() {
    // `stop` erases the entry, so the first one is looked up anew each time instead of iterating.
    while (!m_sounds.empty()) {
        stop(m_sounds.begin()->first);
    }
}

void SdlAudioBackend::pause(int id) {
    auto it = m_sounds.find(id);
    if (it != m_sounds.end() && !it->second.paused) {
        it->second.paused = true;
        Mix_Pause(it->second.channel);
    }
}

void SdlAudioBackend::resume(int id) {
    auto it = m_sounds.find(id);
    if (it != m_sounds.end() && it->second.paused) {
        it->second.paused = false;
        Mix_Resume(it->second.channel);
    }
}

void SdlAudioBackend::pauseAll() {
    for (auto& [id, sound] : m_sounds) {
        pause(id);
    }
}

void SdlAudioBackend::resumeAll() {
    for (auto& [id, sound] : m_sounds) {
        resume(id);
    }
}

void SdlAudioBackend::setVolume(int id, float volume) {
    auto it = m_sounds.find(id);
    if (it != m_sounds.end()) {
        it->second.volume = std::clamp(volume, 0.0f, 1.0f);
        Mix_Volume(it->second.channel, mixerVolume(volume));
    }
}

float SdlAudioBackend::getVolume(int id) const {
    auto it = m_sounds.find(id);
    return it == m_sounds.end() ? 0.0f : it->second.volume;
}

bool SdlAudioBackend::isPlaying(int id) const {
    return m_sounds.count(id) != 0;
}

float SdlAudioBackend::getCurrentTime(int id) const {
    auto it = m_sounds.find(id);
    // An empty chunk would make the remainder below divide by zero.
    if (it == m_sounds.end() || m_bytesPerSecond == 0 || it->second.chunk->alen == 0) {
        return 0.0f;
    }
    const Sound& sound = it->second;
    const uint64_t length = sound.chunk->alen;
    // The counter starts at zero on each start, so the seek offset is added. For a loop of 1000
    // bytes sought to 600, 700 mixed bytes give 1300 % 1000 = 300. Without a loop the sum is held
    // to the length.
    uint64_t at = sound.startByte + m_channelBytes[static_cast<std::size_t>(sound.channel)].load();
    at = sound.loop ? at % length : std::min(at, length);
    return float(double(at) / double(m_bytesPerSecond));
}

// Plays on from another place by halting the channel and restarting it on a chunk that begins
// there. All checks and the new chunk come before the halt, so a refusal up to then leaves the
// sound as it was.
bool SdlAudioBackend::setCurrentTime(int id, float seconds) {
    auto it = m_sounds.find(id);
    if (it == m_sounds.end() || m_frameBytes == 0) {
        return false;
    }
    Sound& sound = it->second;
    const uint32_t length = sound.chunk->alen;
    const double byte = double(seconds) * double(m_bytesPerSecond);
    // The negated range also refuses NaN, which must not reach the conversion to an integer.
    if (!(byte >= 0.0 && byte <= double(length))) {
        return false;
    }
    // On a whole sample frame, and short of the end so that there is something to play.
    uint32_t from = uint32_t(byte) / m_frameBytes * m_frameBytes;
    from = std::min(from, length - std::min(length, m_frameBytes));
    Mix_Chunk* played = nullptr;
    std::vector<uint8_t> turned;
    // The mixer repeats a chunk from its beginning, so a loop needs a rotated copy: sought to 600
    // of 1000, it holds bytes 600 to 999, then 0 to 599. A single pass needs no copy and points
    // into the cached chunk.
    if (sound.loop) {
        turned.assign(sound.chunk->abuf + from, sound.chunk->abuf + length);
        turned.insert(turned.end(), sound.chunk->abuf, sound.chunk->abuf + from);
        played = Mix_QuickLoad_RAW(turned.data(), uint32_t(turned.size()));
    } else {
        played = Mix_QuickLoad_RAW(sound.chunk->abuf + from, length - from);
    }
    if (played == nullptr) {
        return false;
    }
    const auto slot = static_cast<std::size_t>(sound.channel);
    // Forgotten first, so the end that halting reports finds nothing to finish.
    m_channelIds[slot].store(kInvalidId);
    Mix_HaltChannel(sound.channel);
    if (sound.played != nullptr) {
        Mix_FreeChunk(sound.played);
    }
    sound.played = played;
    // Moving the vector keeps its buffer, so the pointer inside `played` stays valid. The old
    // chunk is freed first because it may point into the buffer replaced here.
    sound.turned = std::move(turned);
    sound.startByte = from;
    if (!start(id, sound, played)) {
        logMessage(LogLevel::Error, "audio: cannot go on with " + sound.file);
        // The old playback is already halted, so the sound is dropped here, and its finish
        // callback is not called.
        release(it);
        return false;
    }
    return true;
}

void SdlAudioBackend::setFinishCallback(int id, FinishCallback callback) {
    auto it = m_sounds.find(id);
    if (it != m_sounds.end()) {
        it->second.finished = std::move(callback);
    }
}

// Decodes on the calling thread and answers before returning.
void SdlAudioBackend::preload(const std::string& file, std::function<void(bool)> done) {
    const bool ok = chunkFor(file) != nullptr;
    if (done) {
        done(ok);
    }
}

void SdlAudioBackend::uncache(const std::string& file) {
    auto cached = m_chunks.find(file);
    if (cached == m_chunks.end()) {
        return;
    }
    // Sounds of the file stop first: freeing a chunk halts its channels.
    std::vector<int> playing;
    // Ids are collected first because `stop` erases from the map being walked. This also covers
    // sought sounds, whose own chunks may point into the buffer about to be freed.
    for (const auto& [id, sound] : m_sounds) {
        if (sound.file == file) {
            playing.push_back(id);
        }
    }
    for (int id : playing) {
        stop(id);
    }
    Mix_FreeChunk(cached->second);
    m_chunks.erase(cached);
}

} // namespace Scena
