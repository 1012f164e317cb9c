/*
 * Types out text by giving the label an action that shows one hidden letter sprite per step.
 * RunShowAction hides nothing itself, so Hide has to come first for the typing to be seen. When
 * the last step ends, the label set with SetNextString starts its own reveal, so a page of lines
 * types in order from one call.
 */
#include "game/scenes/dialogs/LabelEx.h"

#include "app/AudioEngineEx.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/Director.h"
#include "foundation/utilities/EasyRandom.h"

namespace {

constexpr const char* kTicks[] = {"sound/voice/tick1.mp3", "sound/voice/tick2.mp3"};

} // namespace

LabelEx* LabelEx::createWithTTF(const std::string& text, const std::string& fontFile,
                                float fontSize, const Scena::Size& dimensions,
                                Scena::TextHAlignment hAlignment,
                                Scena::TextVAlignment vAlignment) {
    return Scena::createWith<LabelEx>([&](LabelEx& label) {
        return label.init(text, fontFile, fontSize, dimensions, hAlignment, vAlignment);
    });
}

LabelEx::LabelEx() {
    for (const char* tick : kTicks) {
        AudioEngineEx::Preload(tick);
    }
}

void LabelEx::Hide() {
    // The count is in bytes, so multi-byte text gives more indexes than letters; the null check
    // skips an index that has no sprite.
    const int letters = static_cast<int>(getString().size());
    for (int i = 0; i < letters; ++i) {
        if (Scena::Sprite* letter = getLetter(i)) {
            letter->setVisible(false);
        }
    }
}

void LabelEx::Show() {
    // This also drops the queued call that starts the next label. The chain ends here, and a
    // caller who wants the whole page shown must call Show on each label.
    stopAllActions();
    const int letters = static_cast<int>(getString().size());
    for (int i = 0; i < letters; ++i) {
        if (Scena::Sprite* letter = getLetter(i)) {
            letter->setVisible(true);
        }
    }
}

void LabelEx::RunShowAction() {
    m_letter = 0;
    const auto letters = static_cast<uint32_t>(getString().size());
    if (letters == 0) {
        return;
    }
    // Each step shows a letter and then waits 0.01 s, so a text of 12 bytes holds the next label
    // back for about 0.12 s.
    Scena::FiniteTimeAction* reveal = Scena::Repeat::create(
        Scena::Sequence::create({Scena::CallFunc::create([this] { RevealOne(); }),
                                 Scena::DelayTime::create(LetterSeconds)}),
        letters);
    runAction(Scena::Sequence::create({reveal, Scena::CallFunc::create([this] {
                                           if (m_next != nullptr) {
                                               m_next->RunShowAction();
                                           }
                                       })}));
}

void LabelEx::RevealOne() {
    Scena::Sprite* letter = getLetter(static_cast<int>(m_letter));
    // Counted before the null check, so an index without a sprite uses up its step and the reveal
    // moves on.
    ++m_letter;
    if (letter == nullptr) {
        return;
    }
    if (m_letter % 4 == 0) {
        AudioEngineEx::Get().PlayEffect(kTicks[Zavediduver::EasyRandom::RandInt(0, 1)], 1.0f,
                                        1.0f);
    }
    letter->setVisible(true);
}

// Counts whatever action runs on the label, so one added for another purpose would also read as a
// running reveal.
bool LabelEx::IsShowRunning() const {
    return Scena::Director::getInstance().getActionManager().getNumberOfRunningActionsInTarget(
               this) > 0;
}
