#pragma once

#include "engine/nodes/Label.h"

// A text label that reveals itself letter by letter, 100 letters a second, with a typing tick
// on every fourth letter, and then starts the reveal of the label after it. Main thread only.
class LabelEx : public Scena::Label {
public:
    static constexpr float LetterSeconds = 0.01f;

    static LabelEx* createWithTTF(const std::string& text, const std::string& fontFile,
                                  float fontSize, const Scena::Size& dimensions,
                                  Scena::TextHAlignment hAlignment,
                                  Scena::TextVAlignment vAlignment);
    LabelEx();
    const char* getTypeName() const override { return "LabelEx"; }

    void Hide();
    // Stops the reveal and shows every letter.
    void Show();
    void RunShowAction();
    // Not owned; null ends the chain.
    void SetNextString(LabelEx* next) { m_next = next; }
    bool IsShowRunning() const;

private:
    void RevealOne();

    uint32_t m_letter = 0;
    LabelEx* m_next = nullptr;
};
