#include "engine/widgets/TextField.h"

#include "engine/base/Utf8.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Label.h"

namespace Scena {

TextField* TextField::create(const std::string& placeholder, const std::string& font,
                             float fontSize) {
    return createObject<TextField>(placeholder, font, fontSize);
}

TextField::~TextField() {
    EventDispatcher& input = getEventDispatcher();
    if (input.getTextInputTarget() == this) {
        input.setTextInputTarget(nullptr);
    }
}

bool TextField::init(const std::string& placeholder, const std::string& font, float fontSize) {
    if (!Widget::init()) {
        return false;
    }
    setTouchEnabled(true);
    m_placeholder = placeholder;
    m_label = Label::createWithTTF("", font, fontSize);
    if (m_label == nullptr) {
        return false;
    }
    Node::addChild(m_label, 0, kInvalidTag);
    refresh();
    return true;
}

bool TextField::isAttached() const {
    return getEventDispatcher().getTextInputTarget() == this;
}

void TextField::notify(EventType type) {
    retain();
    if (auto callback = m_callback) {
        callback(this, type);
    }
    release();
}

void TextField::attachWithIME() {
    if (isAttached()) {
        return;
    }
    getEventDispatcher().setTextInputTarget(this);
    refresh();
    notify(EventType::AttachWithIme);
}

void TextField::detachWithIME() {
    if (!isAttached()) {
        return;
    }
    getEventDispatcher().setTextInputTarget(nullptr);
    refresh();
    notify(EventType::DetachWithIme);
}

void TextField::onExit() {
    detachWithIME();
    Widget::onExit();
}

bool TextField::onTouchBegan(Touch* touch) {
    if (!Widget::onTouchBegan(touch)) {
        // A touch anywhere else takes the keyboard away; the touch itself goes on.
        detachWithIME();
        return false;
    }
    attachWithIME();
    return true;
}

void TextField::insertText(const std::string& text) {
    if (append(text)) {
        refresh();
        notify(EventType::InsertText);
    }
}

bool TextField::append(const std::string& text) {
    std::string accepted;
    std::size_t length = utf8Length(m_text);
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t size = utf8SequenceAt(text, i);
        if (text[i] == '\n' || (m_maxLengthEnabled && int(length) >= m_maxLength)) {
            break;
        }
        accepted.append(text, i, size);
        ++length;
        i += size;
    }
    m_text += accepted;
    return !accepted.empty();
}

void TextField::deleteBackward() {
    if (m_text.empty()) {
        return;
    }
    std::size_t end = m_text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(m_text[end]) & 0xC0) == 0x80) {
        --end;
    }
    m_text.erase(end);
    refresh();
    notify(EventType::DeleteBackward);
}

void TextField::setString(const std::string& text) {
    m_text.clear();
    append(text);
    refresh();
}

void TextField::setPlaceHolder(const std::string& placeholder) {
    m_placeholder = placeholder;
    refresh();
}

void TextField::setPlaceHolderColor(const Color4B& color) {
    m_placeholderColor = color;
    refresh();
}

void TextField::setTextColor(const Color4B& color) {
    m_textColor = color;
    refresh();
}

void TextField::setCursorEnabled(bool enabled) {
    m_cursor = enabled;
    refresh();
}

void TextField::setCursorChar(char cursor) {
    m_cursorChar = cursor;
    refresh();
}

void TextField::setMaxLengthEnabled(bool enabled) {
    m_maxLengthEnabled = enabled;
}

void TextField::setMaxLength(int characters) {
    m_maxLength = std::max(characters, 0);
}

void TextField::setTextHorizontalAlignment(int alignment) {
    m_label->setHorizontalAlignment(static_cast<TextHAlignment>(std::clamp(alignment, 0, 2)));
}

void TextField::refresh() {
    if (m_label == nullptr) {
        return;
    }
    std::string shown = m_text.empty() && !isAttached() ? m_placeholder : m_text;
    if (m_cursor && isAttached()) {
        shown += m_cursorChar;
    }
    m_label->setString(shown);
    m_label->setTextColor(m_text.empty() ? m_placeholderColor : m_textColor);
    setContentSize(m_label->getContentSize());
    m_label->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
}

} // namespace Scena
