#pragma once

#include "core/level/events/DialogEntry.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Zaro {

// Which of the map's dialogs is playing. The game core shows nothing; the scene's dialog
// window reads these two values, which the game state carries to the clients.
class DialogTracker {
public:
    static constexpr uint32_t kNoDialog = 0xFFFFFFFF;

    // The map's dialog table, still empty; only read to check that a number exists.
    explicit DialogTracker(std::unordered_map<unsigned int, DialogEntry>& dialogs);

    bool IsDialogPlaying() const { return m_playing; }
    // kNoDialog before any dialog was played.
    uint32_t GetLastPlayedDialogNumber() const { return m_lastPlayed; }
    // A number the map has no dialog for changes nothing.
    void Play(unsigned int number);
    // The last played number stays.
    void Stop() { m_playing = false; }
    // Each call plays the list's next number, the first one first; after the last the list
    // stays silent. Each list object keeps its own place. Throws std::out_of_range for an
    // empty list.
    void PlaySequence(const std::vector<unsigned int>* list);
    // Throws std::out_of_range for an empty list, before drawing.
    void PlayRandom(const std::vector<unsigned int>* list);
    void ClearSequence(const std::vector<unsigned int>* list) { m_positions.erase(list); }

private:
    std::unordered_map<unsigned int, DialogEntry>& m_dialogs;
    bool m_playing = false;
    // Looked up by the list's address, never walked.
    std::unordered_map<const std::vector<unsigned int>*, uint32_t> m_positions;
    uint32_t m_lastPlayed = kNoDialog;
};

} // namespace Zaro
