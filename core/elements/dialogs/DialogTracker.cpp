/*
 * Picks dialog numbers from lists, in turn or at random, and hands each to Play, which ignores
 * numbers missing from the table.
 */
#include "core/elements/dialogs/DialogTracker.h"

#include "foundation/utilities/EasyRandom.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace Zaro {

DialogTracker::DialogTracker(std::unordered_map<unsigned int, DialogEntry>& dialogs)
    : m_dialogs(dialogs) {}

void DialogTracker::Play(unsigned int number) {
    if (m_dialogs.count(number) != 0) {
        m_lastPlayed = number;
        m_playing = true;
    }
}

void DialogTracker::PlaySequence(const std::vector<unsigned int>* list) {
    const auto found = m_positions.find(list);
    if (found == m_positions.end()) {
        // Read before the position is stored, so an empty list throws and leaves no entry behind.
        const unsigned int first = list->at(0);
        m_positions.emplace(list, 0);
        Play(first);
        return;
    }
    // With a list of 4 and 7 the first call plays 4, the second 7, and the third returns here.
    if (found->second + 1 >= list->size()) {
        return;
    }
    ++found->second;
    Play((*list)[found->second]);
}

void DialogTracker::PlayRandom(const std::vector<unsigned int>* list) {
    if (list->empty()) {
        throw std::out_of_range("no dialog to pick from");
    }
    // Capped so that the cast to int below stays in range.
    const std::size_t last = std::min<std::size_t>(list->size() - 1, INT_MAX);
    const int pick = Zavediduver::EasyRandom::RandInt(0, static_cast<int>(last));
    Play((*list)[static_cast<std::size_t>(pick)]);
}

} // namespace Zaro
