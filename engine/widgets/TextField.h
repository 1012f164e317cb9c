#pragma once

#include "engine/widgets/Widget.h"

#include <string>

namespace Scena {

class Label;

// A one-line text entry. A tap on it gives it the keyboard (typed text arrives through the
// event dispatcher's text input); a tap elsewhere takes it away. With the maximum length on,
// text stops at that many characters (code points). The placeholder shows while the text is
// empty.
class TextField : public Widget, public TextInputTarget {
public:
    enum class EventType { AttachWithIme, DetachWithIme, InsertText, DeleteBackward };
    using Callback = std::function<void(Ref*, EventType)>;

    static TextField* create(const std::string& placeholder, const std::string& font,
                             float fontSize);
    ~TextField() override;
    using Widget::init;
    bool init(const std::string& placeholder, const std::string& font, float fontSize);
    const char* getTypeName() const override { return "TextField"; }

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    void setPlaceHolder(const std::string& placeholder);
    const std::string& getPlaceHolder() const { return m_placeholder; }
    void setPlaceHolderColor(const Color4B& color);
    void setTextColor(const Color4B& color);
    void setCursorEnabled(bool enabled);
    void setCursorChar(char cursor);
    void setMaxLengthEnabled(bool enabled);
    void setMaxLength(int characters);
    int getMaxLength() const { return m_maxLength; }
    void setTextHorizontalAlignment(int alignment);
    void addEventListener(Callback callback) { m_callback = std::move(callback); }
    bool isAttached() const;
    void attachWithIME();
    void detachWithIME();
    Label* getRenderer() const { return m_label; }

    void insertText(const std::string& text) override;
    void deleteBackward() override;
    bool onTouchBegan(Touch* touch) override;
    void onExit() override;

private:
    void refresh();
    // Appends what fits of `text` (up to a line break or the maximum length); false when
    // nothing did.
    bool append(const std::string& text);
    void notify(EventType type);

    Label* m_label = nullptr;
    std::string m_text;
    std::string m_placeholder;
    Color4B m_placeholderColor{128, 128, 128, 255};
    Color4B m_textColor{255, 255, 255, 255};
    bool m_cursor = false;
    char m_cursorChar = '|';
    bool m_maxLengthEnabled = false;
    int m_maxLength = 0;
    Callback m_callback;
};

} // namespace Scena
