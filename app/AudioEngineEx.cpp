/*
 * Starts, tracks and stops sounds by their back end ids. A started sound's base volume goes into
 * m_effects or m_music, and a finish callback takes it out again. A music chain runs on callbacks
 * instead: the end of one part starts the next, and m_chains maps the chain's key to the part now
 * playing. Stopping, pausing and volume changes for music therefore deal with m_music first and
 * then with m_chains.
 */
#include "app/AudioEngineEx.h"

#include "engine/audio/AudioBackend.h"

namespace {

Scena::AudioBackend& Backend() {
    return Scena::Audio::backend();
}

// Looks up with find, so asking for an unknown id adds no entry. The 0 it then gives can also be a
// real base volume; the Exists methods tell the two apart.
float BaseVolume(const std::unordered_map<int32_t, float>& table, int32_t id) {
    const auto found = table.find(id);
    return found == table.end() ? 0.0f : found->second;
}

} // namespace

std::unique_ptr<AudioEngineEx> AudioEngineEx::m_instance;

AudioEngineEx& AudioEngineEx::Get() {
    if (!m_instance) {
        m_instance = std::make_unique<AudioEngineEx>();
    }
    return *m_instance;
}

// The table keeps the base volume alone, while the back end gets volumeNow. With volume 0.8,
// factor 0.5 and a global volume of 0.5 the sound starts at 0.2, but 0.8 is stored, and later
// volume changes are worked out from that.
int32_t AudioEngineEx::Play(VolumeTable& table, const std::string& path, bool loop, float volume,
                            float volumeNow) {
    const int32_t id = Backend().play(path, loop, volumeNow);
    table.try_emplace(id, volume);
    std::weak_ptr<char> alive = m_alive;
    // The lambda refers to a table inside this engine, so it checks alive before touching it:
    // m_alive dies with the engine, and the reference would then dangle.
    Backend().setFinishCallback(id, [alive, &table](int ended, const std::string&) {
        if (!alive.expired()) {
            table.erase(ended);
        }
    });
    return id;
}

int32_t AudioEngineEx::PlayEffect(const std::string& path, float volume, float factor) {
    return Play(m_effects, path, false, volume, volume * factor * m_globalEffectVolume);
}

int32_t AudioEngineEx::PlayEffectLoop(const std::string& path, float volume, float factor) {
    return Play(m_effects, path, true, volume, volume * factor * m_globalEffectVolume);
}

int32_t AudioEngineEx::PlayMusic(const std::string& path, float volume, float factor) {
    return Play(m_music, path, false, volume, volume * factor * m_globalMusicVolume);
}

int32_t AudioEngineEx::PlayMusicLoop(const std::string& path, float volume, float factor) {
    return Play(m_music, path, true, volume, volume * factor * m_globalMusicVolume);
}

int32_t AudioEngineEx::PlayMusicChainLastLoop(const std::vector<std::string>& paths, float volume,
                                              float factor) {
    if (paths.empty()) {
        return Scena::AudioBackend::kInvalidId;
    }
    if (paths.size() == 1) {
        return PlayMusicLoop(paths.front(), volume, factor);
    }
    // Does not go through Play, whose callback would erase the key when the first part ends; the
    // chain's base volume has to stay in m_music under that key while later parts play.
    const int32_t key = Backend().play(paths.front(), false, volume * factor * m_globalMusicVolume);
    m_music[key] = volume;
    for (auto path = paths.begin() + 1; path != paths.end(); ++path) {
        Preload(*path);
    }
    ContinueChainAfter(key, key, paths, volume, factor);
    return key;
}

void AudioEngineEx::ContinueChainAfter(int32_t part, int32_t key,
                                       const std::vector<std::string>& paths, float volume,
                                       float factor) {
    // Needs at least two paths, so that rest has a front to play. With files a, b, c the end of a
    // starts b from {b, c}, and the end of b starts c from {c}, which loops. The callback keeps
    // its own copy, since the caller's list may be gone by then.
    std::vector<std::string> rest(paths.begin() + 1, paths.end());
    std::weak_ptr<char> alive = m_alive;
    Backend().setFinishCallback(part,
                                [this, alive, key, rest, volume, factor](int, const std::string&) {
                                    if (!alive.expired()) {
                                        DoPlayMusicChainLastLoop(key, rest, volume, factor);
                                    }
                                });
}

void AudioEngineEx::DoPlayMusicChainLastLoop(int32_t key, const std::vector<std::string>& paths,
                                             float volume, float factor) {
    // Worked out when the part starts, so a global volume changed during the part before it
    // counts.
    const float volumeNow = volume * factor * m_globalMusicVolume;
    int32_t id = Scena::AudioBackend::kInvalidId;
    if (paths.size() == 1) {
        id = Backend().play(paths.front(), true, volumeNow);
    } else {
        id = Backend().play(paths.front(), false, volumeNow);
        ContinueChainAfter(id, key, paths, volume, factor);
    }
    // Replaces the part that has just ended. During the first part the chain has no entry here, as
    // its key is itself the playing id.
    m_chains[key] = id;
}

void AudioEngineEx::StopChainPart(int32_t key) {
    const auto chain = m_chains.find(key);
    if (chain != m_chains.end()) {
        Backend().stop(chain->second);
        m_chains.erase(chain);
    }
}

void AudioEngineEx::StopEffect(int32_t id) {
    m_effects.erase(id);
    Backend().stop(id);
}

void AudioEngineEx::StopMusic(int32_t id) {
    m_music.erase(id);
    Backend().stop(id);
    // The stop above reaches a plain sound or a chain's first part; this one reaches a later part,
    // and does nothing for an id without a chain.
    StopChainPart(id);
}

void AudioEngineEx::SetGlobalEffectVolume(float volume) {
    for (const auto& [id, base] : m_effects) {
        Backend().setVolume(id, base * volume);
    }
    m_globalEffectVolume = volume;
}

void AudioEngineEx::SetGlobalMusicVolume(float volume) {
    for (const auto& [id, base] : m_music) {
        Backend().setVolume(id, base * volume);
    }
    // A later part's own id is not in m_music, so its base volume is looked up by the chain's key.
    for (const auto& [key, part] : m_chains) {
        Backend().setVolume(part, BaseVolume(m_music, key) * volume);
    }
    m_globalMusicVolume = volume;
}

void AudioEngineEx::SetEffectVolume(int32_t id, float volume) {
    const auto found = m_effects.find(id);
    if (found != m_effects.end()) {
        found->second = volume;
        Backend().setVolume(id, volume * m_globalEffectVolume);
    }
}

void AudioEngineEx::SetMusicVolume(int32_t id, float volume) {
    const auto found = m_music.find(id);
    if (found == m_music.end()) {
        return;
    }
    found->second = volume;
    Backend().setVolume(id, volume * m_globalMusicVolume);
    // A chain's key is its first part; what plays may be a later one.
    const auto chain = m_chains.find(id);
    if (chain != m_chains.end()) {
        Backend().setVolume(chain->second, volume * m_globalMusicVolume);
    }
}

void AudioEngineEx::PauseAllEffect() {
    for (const auto& [id, base] : m_effects) {
        Backend().pause(id);
    }
}

void AudioEngineEx::ResumeAllEffect() {
    for (const auto& [id, base] : m_effects) {
        Backend().resume(id);
    }
}

void AudioEngineEx::PauseAllMusic() {
    for (const auto& [id, base] : m_music) {
        Backend().pause(id);
    }
    for (const auto& [key, part] : m_chains) {
        Backend().pause(part);
    }
}

void AudioEngineEx::ResumeAllMusic() {
    for (const auto& [id, base] : m_music) {
        Backend().resume(id);
    }
    for (const auto& [key, part] : m_chains) {
        Backend().resume(part);
    }
}

void AudioEngineEx::PauseAllAudio() {
    PauseAllEffect();
    PauseAllMusic();
}

void AudioEngineEx::ResumeAllAudio() {
    ResumeAllEffect();
    ResumeAllMusic();
}

void AudioEngineEx::StopAllEffect() {
    // Walks a copy because finish callbacks erase from m_effects: if a stop ran one, a loop over
    // the table itself would be left with an invalid iterator. StopAllMusic copies its two tables
    // for the same reason.
    const VolumeTable effects = m_effects;
    for (const auto& [id, base] : effects) {
        Backend().stop(id);
    }
    m_effects.clear();
}

void AudioEngineEx::StopAllMusic() {
    const VolumeTable music = m_music;
    for (const auto& [id, base] : music) {
        Backend().stop(id);
    }
    m_music.clear();
    const auto chains = m_chains;
    for (const auto& [key, part] : chains) {
        Backend().stop(part);
    }
    m_chains.clear();
}

void AudioEngineEx::StopAllAudio() {
    StopAllEffect();
    StopAllMusic();
}

bool AudioEngineEx::EffectExists(int32_t id) const {
    return m_effects.count(id) != 0;
}

bool AudioEngineEx::MusicExists(int32_t id) const {
    return m_music.count(id) != 0;
}

float AudioEngineEx::GetEffectBaseVolume(int32_t id) const {
    return BaseVolume(m_effects, id);
}

float AudioEngineEx::GetMusicBaseVolume(int32_t id) const {
    return BaseVolume(m_music, id);
}

// The id goes to the back end as it stands, with no lookup in the tables, so this and GetMusicTime
// need no instance.
void AudioEngineEx::SetMusicTime(int32_t id, float seconds) {
    Backend().setCurrentTime(id, seconds);
}

float AudioEngineEx::GetMusicTime(int32_t id) {
    return Backend().getCurrentTime(id);
}

void AudioEngineEx::Preload(const std::string& path) {
    Backend().preload(path, nullptr);
}
