#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// The game's one entry to sound, over the scene layer's audio back end. It keeps a global
// volume for music and one for effects, and remembers the base volume of every sound it
// started, so that a change of a global volume reaches everything that plays. A sound starts
// at base x factor x global; the factor is a one-off attenuation (the distance of positional
// sounds) that later volume changes leave out. Volumes run from 0 to 1; ids are the back
// end's, -1 for a sound it refused (kept in the tables like any other id).
//
// A music chain plays files one after another and loops the last. The music table holds a
// chain by its first part's id, the chain key, until the chain is stopped; the chain table
// holds the part playing now once the chain has gone past its first part. Pausing, resuming
// and stopping all music reach the playing parts too.
//
// Main thread only, finish callbacks included: nothing is locked.
class AudioEngineEx {
public:
    // The process's instance, made on first use.
    static AudioEngineEx& Get();

    AudioEngineEx() = default;
    AudioEngineEx(const AudioEngineEx&) = delete;
    AudioEngineEx& operator=(const AudioEngineEx&) = delete;

    int32_t PlayEffect(const std::string& path, float volume, float factor);
    int32_t PlayEffectLoop(const std::string& path, float volume, float factor);
    int32_t PlayMusic(const std::string& path, float volume, float factor);
    int32_t PlayMusicLoop(const std::string& path, float volume, float factor);
    // Plays the files in order, the last one looping; returns the chain key. One file is a
    // plain music loop. An empty list plays nothing and gives -1.
    int32_t PlayMusicChainLastLoop(const std::vector<std::string>& paths, float volume,
                                   float factor);

    void StopEffect(int32_t id);
    // Stops a chain whole when given its key.
    void StopMusic(int32_t id);

    void SetGlobalEffectVolume(float volume);
    void SetGlobalMusicVolume(float volume);
    // A new base volume for a sound in its table; other ids are ignored.
    void SetEffectVolume(int32_t id, float volume);
    void SetMusicVolume(int32_t id, float volume);

    void PauseAllEffect();
    void ResumeAllEffect();
    void PauseAllMusic();
    void ResumeAllMusic();
    // Effects first, then music.
    void PauseAllAudio();
    void ResumeAllAudio();
    void StopAllEffect();
    void StopAllMusic();
    void StopAllAudio();

    bool EffectExists(int32_t id) const;
    bool MusicExists(int32_t id) const;
    // 0 for an id not in its table, such as a sound that has ended.
    float GetEffectBaseVolume(int32_t id) const;
    float GetMusicBaseVolume(int32_t id) const;
    float GetGlobalEffectVolume() const { return m_globalEffectVolume; }
    float GetGlobalMusicVolume() const { return m_globalMusicVolume; }

    static void SetMusicTime(int32_t id, float seconds);
    static float GetMusicTime(int32_t id);
    // Loads the file ahead of its first play.
    static void Preload(const std::string& path);

private:
    using VolumeTable = std::unordered_map<int32_t, float>;

    static std::unique_ptr<AudioEngineEx> m_instance;

    int32_t Play(VolumeTable& table, const std::string& path, bool loop, float volume,
                 float volumeNow);
    // Plays the next part of the chain `key` and notes it as the chain's part playing now.
    void DoPlayMusicChainLastLoop(int32_t key, const std::vector<std::string>& paths, float volume,
                                  float factor);
    // When `part` ends by itself, the chain `key` goes on with the files after the first of
    // `paths`.
    void ContinueChainAfter(int32_t part, int32_t key, const std::vector<std::string>& paths,
                            float volume, float factor);
    // Stops the part of the chain `key` that plays now, if it has gone past its first part.
    void StopChainPart(int32_t key);

    VolumeTable m_effects;
    VolumeTable m_music;
    std::unordered_map<int32_t, int32_t> m_chains;
    float m_globalEffectVolume = 1.0f;
    float m_globalMusicVolume = 1.0f;
    // Finish callbacks hold it weakly, so that one arriving after this facade is gone (a
    // test's own instance) does nothing.
    std::shared_ptr<char> m_alive = std::make_shared<char>();
};
