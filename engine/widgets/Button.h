#pragma once

#include "engine/widgets/Widget.h"

#include <string>

namespace Scena {

class Label;

// A button of up to three sprite frames (normal, pressed, disabled; a missing one shows the
// normal frame) or of a title alone. Pressed, it can zoom by the zoom scale; a touch that
// ends on it calls the click callback. Its content size is the normal frame's, or the
// title's when it has no frame.
class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "");
    using Widget::init;
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled);
    const char* getTypeName() const override { return "Button"; }

    void loadTextures(const std::string& normal, const std::string& pressed,
                      const std::string& disabled);
    // The frame shown now.
    const std::string& getShownFrame() const;

    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleFontName(const std::string& font);
    void setTitleFontSize(float size);
    void setTitleColor(const Color3B& color);
    Label* getTitleLabel() const { return m_title; }

    void setPressedActionEnabled(bool enabled) { m_zoomOnPress = enabled; }
    bool isPressedActionEnabled() const { return m_zoomOnPress; }
    // Added to the scale while pressed.
    void setZoomScale(float scale) { m_zoomScale = scale; }
    float getZoomScale() const { return m_zoomScale; }
    // Mirrors the pictures, not the transform.
    void setFlippedX(bool flipped);
    bool isFlippedX() const;

protected:
    void onPressStateChanged() override;

private:
    void ensureTitle();
    void fitContent();

    Sprite* m_renderer = nullptr;
    Label* m_title = nullptr;
    std::string m_frames[3];
    std::string m_font = "";
    float m_fontSize = 24.0f;
    bool m_zoomOnPress = false;
    float m_zoomScale = 0.1f;
    float m_restScaleX = 1.0f, m_restScaleY = 1.0f;
    bool m_zoomed = false;
};

// A box that toggles on every click, shown with five frames: background, background when
// pressed, cross (shown while selected), and the disabled background and cross.
class CheckBox : public Widget {
public:
    enum class EventType { Selected, Unselected };
    using Callback = std::function<void(Ref*, EventType)>;

    static CheckBox* create(const std::string& background, const std::string& backgroundSelected,
                            const std::string& cross, const std::string& backgroundDisabled,
                            const std::string& crossDisabled);
    using Widget::init;
    bool init(const std::string& background, const std::string& backgroundSelected,
              const std::string& cross, const std::string& backgroundDisabled,
              const std::string& crossDisabled);
    const char* getTypeName() const override { return "CheckBox"; }

    bool isSelected() const { return m_selected; }
    // Sets the state without calling back.
    void setSelected(bool selected);
    void addEventListener(Callback callback) { m_callback = std::move(callback); }

    void onTouchEnded(Touch* touch) override;

protected:
    void onPressStateChanged() override;

private:
    Sprite* m_back = nullptr;
    Sprite* m_cross = nullptr;
    std::string m_frames[5];
    bool m_selected = false;
    Callback m_callback;
};

} // namespace Scena
