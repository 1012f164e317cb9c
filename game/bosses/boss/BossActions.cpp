/*
 * Builds the sound cues, frame animations and frame-name lists of the boss pieces, and turns map
 * times into usable counts and durations. The functions keep no state between calls.
 */
#include "game/bosses/boss/BossActions.h"

#include "app/PositionAudioEngine.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "ui/animation/AnimHelper.h"

#include <cmath>
#include <cstdio>

namespace BossActions {

Scena::FiniteTimeAction* SoundAt(Scena::Node* node, const std::string& path) {
    return Scena::CallFunc::create(
        [node, path] { PositionAudioEngine::Get().PlayEffect(node, path, 1.0f); });
}

Scena::ActionInterval* Frames(const std::vector<std::string>& names, float delay) {
    return AnimHelper::CreateAnimationFromFrameNames(names, delay);
}

std::vector<std::string> Numbered(const std::string& prefix, int first, int last,
                                  const std::string& suffix) {
    std::vector<std::string> names;
    const int step = last < first ? -1 : 1;
    // The end test is equality after the push, so both directions include `last`, and equal bounds
    // give one name.
    for (int n = first;; n += step) {
        names.push_back(prefix + std::to_string(n) + suffix);
        if (n == last) {
            break;
        }
    }
    return names;
}

std::vector<std::string> Numbered4(const std::string& prefix, int first, int last) {
    std::vector<std::string> names;
    // Unlike Numbered, this gives an empty list when last < first; 7 becomes "0007".
    for (int n = first; n <= last; ++n) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%04d", n);
        names.push_back(prefix + digits + ".png");
    }
    return names;
}

unsigned int BoundedCount(float value, unsigned int limit) {
    // Written as a negation so that NaN, which fails each comparison, also gives 0.
    if (!(value >= 1.0f)) {
        return 0;
    }
    // Tested before the cast, since converting a float beyond the unsigned range is undefined.
    if (value >= static_cast<float>(limit)) {
        return limit;
    }
    return static_cast<unsigned int>(value);
}

float NonNegative(float seconds) {
    return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}

} // namespace BossActions
