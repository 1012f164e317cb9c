/*
 * Keeps the one audio back end the process plays through, swaps it by name, and simulates playback
 * without a device. The simulation holds a map of live sounds whose clocks move only in `update`,
 * so results follow the frame times passed in and not real time. Playing adds an entry; stopping
 * or reaching the end removes it, and an id no longer in the map is ignored or answered with zero
 * or false. Changes to playback add lines to a log, which `takeNewLines` hands out piece by piece.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/audio/SdlAudioBackend.h"
#include "engine/base/EngineLog.h"
#include "engine/scenes/Director.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Scena {

namespace {

std::unique_ptr<AudioBackend>& current() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<RecordingAudioBackend>();
    return backend;
}

std::string twoDecimals(float value) {
    char text[16];
    std::snprintf(text, sizeof(text), "%.2f", double(value));
    return text;
}

} // namespace

// The reference holds only until the next `setBackend`, which destroys the back end it points to.
AudioBackend& Audio::backend() {
    return *current();
}

// Null means a fresh recording back end with an empty log and ids from 1 again, so `current()`
// never holds null.
void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    current() = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
}

bool Audio::useBackend(const std::string& name) {
    if (name == "recording") {
        setBackend(nullptr);
        return true;
    }
    if (name == "sdl") {
        // Opened before the old back end is replaced, so a failure leaves the old one in use.
        std::unique_ptr<SdlAudioBackend> sdl = SdlAudioBackend::open();
        if (!sdl) {
            return false;
        }
        setBackend(std::move(sdl));
        return true;
    }
    logMessage(LogLevel::Error, "audio: unknown back end " + name);
    return false;
}

void Audio::chooseBackendAtStartUp() {
    const char* name = std::getenv("SCENA_AUDIO");
    if (name != nullptr && *name != '\0') {
        // The result is dropped: with a wrong name or no device the program runs on with the back
        // end it has.
        useBackend(name);
    }
}

// In frame 12, stopping sound 3 is logged as "12: stop 3".
void RecordingAudioBackend::write(const std::string& line) {
    m_log.push_back(std::to_string(Director::getInstance().getFrameCount()) + ": " + line);
}

int RecordingAudioBackend::play(const std::string& file, bool loop, float volume) {
    // A failed play takes no id, so the sounds that do play stay numbered without gaps.
    if (m_missing.count(file) != 0) {
        write("play " + file + " failed");
        return kInvalidId;
    }
    const int id = m_nextId++;
    Sound& sound = m_sounds[id];
    sound.file = file;
    sound.loop = loop;
    sound.volume = std::clamp(volume, 0.0f, 1.0f);
    // A first looped play of a.wav at volume 1.5 gives "play a.wav loop volume=1.00 id=1", since
    // the clamped volume is written.
    write("play " + file + (loop ? " loop" : "") + " volume=" + twoDecimals(sound.volume) +
          " id=" + std::to_string(id));
    return id;
}

void RecordingAudioBackend::stop(int id) {
    // The entry goes with its finish callback, which is therefore not called.
    if (m_sounds.erase(id) != 0) {
        write("stop " + std::to_string(id));
    }
}

void RecordingAudioBackend::stopAll() {
    m_sounds.clear();
    write("stop all");
}

void RecordingAudioBackend::pause(int id) {
    auto it = m_sounds.find(id);
    // Pausing twice writes one line; `pauseAll` writes its line even when nothing changes.
    if (it != m_sounds.end() && !it->second.paused) {
        it->second.paused = true;
        write("pause " + std::to_string(id));
    }
}

void RecordingAudioBackend::resume(int id) {
    auto it = m_sounds.find(id);
    if (it != m_sounds.end() && it->second.paused) {
        it->second.paused = false;
        write("resume " + std::to_string(id));
    }
}

void RecordingAudioBackend::pauseAll() {
    for (auto& [id, sound] : m_sounds) {
        sound.paused = true;
    }
    write("pause all");
}

void RecordingAudioBackend::resumeAll() {
    for (auto& [id, sound] : m_sounds) {
        sound.paused = false;
    }
    write("resume all");
}

void RecordingAudioBackend::setVolume(int id, float volume) {
    auto it = m_sounds.find(id);
    if (it != m_sounds.end()) {
        it->second.volume = std::clamp(volume, 0.0f, 1.0f);
        write("volume " + std::to_string(id) + " " + twoDecimals(it->second.volume));
    }
}

float RecordingAudioBackend::getVolume(int id) const {
    auto it = m_sounds.find(id);
    return it == m_sounds.end() ? 0.0f : it->second.volume;
}

// A paused sound still counts as playing, because it keeps its entry.
bool RecordingAudioBackend::isPlaying(int id) const {
    return m_sounds.count(id) != 0;
}

float RecordingAudioBackend::lengthOf(const std::string& file) const {
    auto duration = m_durations.find(file);
    return duration == m_durations.end() ? 1.0f : duration->second;
}

float RecordingAudioBackend::getCurrentTime(int id) const {
    auto it = m_sounds.find(id);
    if (it == m_sounds.end()) {
        return 0.0f;
    }
    const Sound& sound = it->second;
    const float length = lengthOf(sound.file);
    // A loop's elapsed time keeps growing, so the place in the file is the remainder: 2.5 s into a
    // 1 s loop is 0.5. The length check keeps `fmod` from dividing by zero.
    return sound.loop && length > 0.0f ? std::fmod(sound.elapsed, length) : sound.elapsed;
}

bool RecordingAudioBackend::setCurrentTime(int id, float seconds) {
    auto it = m_sounds.find(id);
    // Written as a negated range so that NaN is refused too. The exact length is accepted; a sound
    // without loop then ends at the next `update` that finds it unpaused.
    if (it == m_sounds.end() || !(seconds >= 0.0f && seconds <= lengthOf(it->second.file))) {
        return false;
    }
    it->second.elapsed = seconds;
    write("time " + std::to_string(id) + " " + twoDecimals(seconds));
    return true;
}

void RecordingAudioBackend::setFinishCallback(int id, FinishCallback callback) {
    auto it = m_sounds.find(id);
    if (it != m_sounds.end()) {
        it->second.finished = std::move(callback);
    }
}

void RecordingAudioBackend::preload(const std::string& file, std::function<void(bool)> done) {
    const bool ok = m_missing.count(file) == 0;
    write("preload " + file + (ok ? "" : " failed"));
    // Answered before `preload` returns, so the caller must be ready for the reply inside its own
    // call.
    if (done) {
        done(ok);
    }
}

void RecordingAudioBackend::uncache(const std::string& file) {
    write("uncache " + file);
}

// Works in two passes: clocks first, then endings in id order, as callbacks could change the map
// during the first loop. A sound started by a callback is therefore not advanced until the next
// update.
void RecordingAudioBackend::update(float dt) {
    std::vector<int> ended;
    for (auto& [id, sound] : m_sounds) {
        if (sound.paused) {
            continue;
        }
        sound.elapsed += dt;
        if (!sound.loop && sound.elapsed >= lengthOf(sound.file)) {
            ended.push_back(id);
        }
    }
    // Callbacks may play or stop sounds; each ended sound is taken out before its call.
    for (int id : ended) {
        auto it = m_sounds.find(id);
        // The callback of an earlier ended sound may have stopped this one.
        if (it == m_sounds.end()) {
            continue;
        }
        Sound sound = std::move(it->second);
        m_sounds.erase(it);
        write("finish " + std::to_string(id));
        if (sound.finished) {
            sound.finished(id, sound.file);
        }
    }
}

std::vector<std::string> RecordingAudioBackend::takeNewLines() {
    std::vector<std::string> lines(m_log.begin() + static_cast<std::ptrdiff_t>(m_taken),
                                   m_log.end());
    // Only the mark moves; `getLog` still returns the whole log.
    m_taken = m_log.size();
    return lines;
}

} // namespace Scena
