/*
 * Wraps sound calls in instant actions, so that a sound plays when a sequence reaches it and not
 * when the set is built. The node is captured as a plain pointer and must still exist at that
 * moment.
 */
#include "game/elements/traps/TrapSounds.h"

#include "app/AudioEngineEx.h"
#include "core/level/traps/IntervalTrapElement.h"
#include "engine/actions/InstantActions.h"
#include "foundation/utilities/EasyRandom.h"
#include "app/PositionAudioEngine.h"

namespace TrapSounds {

namespace {

const std::string& Draw(const std::vector<std::string>& files) {
    // For three files the index runs from 0 to 2. An empty list would make last -1, so callers
    // must pass at least one file.
    const int last = static_cast<int>(files.size()) - 1;
    return files[static_cast<std::size_t>(Zavediduver::EasyRandom::RandInt(0, last))];
}

} // namespace

Scena::CallFunc* Positional(Scena::Node* node, const std::string& file) {
    // The name is captured by value, so a temporary made from a literal may be passed.
    return Scena::CallFunc::create([node, file] { PositionAudioEngine::Get().PlayEffect(node, file, 1.0f); });
}

Scena::CallFunc* RandomPositional(Scena::Node* node, const std::vector<std::string>& files) {
    // The list is captured by reference; the function statics below live long enough for that.
    return Scena::CallFunc::create(
        [node, &files] { PositionAudioEngine::Get().PlayEffect(node, Draw(files), 1.0f); });
}

Scena::CallFunc* RandomPositionalIfActiveLong(Scena::Node* node,
                                              const std::vector<std::string>& files,
                                              const Zaro::IntervalTrapElement& element) {
    return Scena::CallFunc::create([node, &files, &element] {
        // The duration is read when the action runs, so a later change to the record counts.
        if (element.activeDuration >= 0.5f) {
            PositionAudioEngine::Get().PlayEffect(node, Draw(files), 1.0f);
        }
    });
}

Scena::CallFunc* Global(const std::string& file) {
    return Scena::CallFunc::create([file] { AudioEngineEx::Get().PlayEffect(file, 1.0f, 1.0f); });
}

const std::vector<std::string>& SpikeUpSounds() {
    static const std::vector<std::string> files = {"sound/spike/up1.mp3", "sound/spike/up2.mp3",
                                                   "sound/spike/up3.mp3"};
    return files;
}

const std::vector<std::string>& SpikeDownSounds() {
    static const std::vector<std::string> files = {
        "sound/spike/down1.mp3", "sound/spike/down2.mp3", "sound/spike/down3.mp3"};
    return files;
}

} // namespace TrapSounds
