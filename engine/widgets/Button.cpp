/*
 * Implements a push button and a check box that share one pattern: init creates the child sprites,
 * and onPressStateChanged picks the picture for the current enabled, highlighted and, for the
 * check box, selected state. Setters change the stored state and then run that refresh or a layout
 * step, so the sprites follow the fields. The button also builds its title label on first use and
 * centres picture and title in its content size. The check box flips its selection in onTouchEnded
 * and then reports the new state to its listener.
 */
#include "engine/widgets/Button.h"

#include "engine/assets/SpriteFrame.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace Scena {

namespace {

// Returns one of its arguments by reference, so both must outlive the result; the callers here
// pass frame names held in members.
const std::string& firstSet(const std::string& wanted, const std::string& fallback) {
    return wanted.empty() ? fallback : wanted;
}

} // namespace

Button* Button::create() {
    return create("", "", "");
}

Button* Button::create(const std::string& normal, const std::string& pressed,
                       const std::string& disabled) {
    return createObject<Button>(normal, pressed, disabled);
}

bool Button::init(const std::string& normal, const std::string& pressed,
                  const std::string& disabled) {
    if (!Widget::init()) {
        return false;
    }
    setTouchEnabled(true);
    // The sprite must exist before loadTextures, because fitContent uses it without a null check.
    m_renderer = Sprite::create();
    Node::addChild(m_renderer, -1, kInvalidTag);
    loadTextures(normal, pressed, disabled);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled) {
    m_frames[0] = normal;
    m_frames[1] = pressed;
    m_frames[2] = disabled;
    // The picture is swapped first because fitContent measures the frame the sprite holds
    // afterwards.
    onPressStateChanged();
    fitContent();
}

const std::string& Button::getShownFrame() const {
    if (!isEnabled()) {
        return firstSet(m_frames[2], m_frames[0]);
    }
    return isHighlighted() ? firstSet(m_frames[1], m_frames[0]) : m_frames[0];
}

void Button::fitContent() {
    Size size;
    // A picture takes precedence over the title for the size; with neither, the size is zero. A
    // 200 by 80 frame puts both children at (100, 40).
    if (m_renderer->getSpriteFrame() != nullptr) {
        size = m_renderer->getContentSize();
    } else if (m_title != nullptr) {
        size = m_title->getContentSize();
    }
    setContentSize(size);
    m_renderer->setPosition(size.width / 2.0f, size.height / 2.0f);
    if (m_title != nullptr) {
        m_title->setPosition(size.width / 2.0f, size.height / 2.0f);
    }
}

void Button::ensureTitle() {
    if (m_title == nullptr) {
        m_title = Label::createWithTTF("", m_font, m_fontSize);
        Node::addChild(m_title, 1, kInvalidTag);
    }
}

void Button::setTitleText(const std::string& text) {
    ensureTitle();
    m_title->setString(text);
    fitContent();
}

std::string Button::getTitleText() const {
    return m_title ? m_title->getString() : "";
}

void Button::setTitleFontName(const std::string& font) {
    m_font = font;
    if (m_title != nullptr) {
        // The text is copied out before the label is removed, then setTitleText builds a new label
        // with the current font and size and fits the content again.
        const std::string text = m_title->getString();
        removeChild(m_title);
        m_title = nullptr;
        setTitleText(text);
    }
}

void Button::setTitleFontSize(float size) {
    m_fontSize = size;
    setTitleFontName(m_font);
}

void Button::setTitleColor(const Color3B& color) {
    ensureTitle();
    m_title->setColor(color);
}

void Button::setFlippedX(bool flipped) {
    m_renderer->setFlippedX(flipped);
}

bool Button::isFlippedX() const {
    return m_renderer->isFlippedX();
}

void Button::onPressStateChanged() {
    // Covers a state change that arrives before init has created the sprite.
    if (m_renderer == nullptr) {
        return;
    }
    const std::string& frame = getShownFrame();
    if (frame.empty() || !m_renderer->setSpriteFrame(frame)) {
        // The cast selects the pointer overload over the one taking a name. Clearing the frame
        // lets fitContent fall back to the title's size.
        m_renderer->setSpriteFrame(static_cast<SpriteFrame*>(nullptr));
    }
    const bool zoom = m_zoomOnPress && isHighlighted();
    // The resting scale is saved only on entering the zoom, so repeated refreshes while pressed
    // don't add up. With scale 1.0 and zoom 0.1 the button goes to 1.1, stays there, and returns
    // to 1.0 on release.
    if (zoom && !m_zoomed) {
        m_restScaleX = getScaleX();
        m_restScaleY = getScaleY();
        setScale(m_restScaleX + m_zoomScale, m_restScaleY + m_zoomScale);
        m_zoomed = true;
    } else if (!zoom && m_zoomed) {
        setScale(m_restScaleX, m_restScaleY);
        m_zoomed = false;
    }
}

CheckBox* CheckBox::create(const std::string& background, const std::string& backgroundSelected,
                           const std::string& cross, const std::string& backgroundDisabled,
                           const std::string& crossDisabled) {
    return createObject<CheckBox>(background, backgroundSelected, cross, backgroundDisabled,
                                  crossDisabled);
}

bool CheckBox::init(const std::string& background, const std::string& backgroundSelected,
                    const std::string& cross, const std::string& backgroundDisabled,
                    const std::string& crossDisabled) {
    if (!Widget::init()) {
        return false;
    }
    setTouchEnabled(true);
    m_frames[0] = background;
    m_frames[1] = backgroundSelected;
    m_frames[2] = cross;
    m_frames[3] = backgroundDisabled;
    m_frames[4] = crossDisabled;
    m_back = Sprite::create();
    m_cross = Sprite::create();
    Node::addChild(m_back, -1, kInvalidTag);
    Node::addChild(m_cross, 1, kInvalidTag);
    // Frames are set before measuring, since the box takes its size from the background sprite.
    onPressStateChanged();
    setContentSize(m_back->getContentSize());
    m_back->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    m_cross->setPosition(m_back->getPosition());
    return true;
}

void CheckBox::setSelected(bool selected) {
    m_selected = selected;
    onPressStateChanged();
}

void CheckBox::onTouchEnded(Touch* touch) {
    // Read before the base handler runs, so that any highlight change made there can't hide the
    // click.
    const bool clicked = isHighlighted();
    Widget::onTouchEnded(touch);
    if (!clicked) {
        return;
    }
    setSelected(!m_selected);
    // Works on a copy, so the listener may replace itself while running. The selection is already
    // updated, so isSelected agrees with the event.
    if (auto callback = m_callback) {
        callback(this, m_selected ? EventType::Selected : EventType::Unselected);
    }
}

void CheckBox::onPressStateChanged() {
    if (m_back == nullptr) {
        return;
    }
    const std::string& back = !isEnabled()      ? firstSet(m_frames[3], m_frames[0])
                              : isHighlighted() ? firstSet(m_frames[1], m_frames[0])
                                                : m_frames[0];
    m_back->setSpriteFrame(back);
    // The cross frame is kept current even while hidden; only visibility depends on the selection.
    m_cross->setSpriteFrame(isEnabled() ? m_frames[2] : firstSet(m_frames[4], m_frames[2]));
    m_cross->setVisible(m_selected);
}

} // namespace Scena
