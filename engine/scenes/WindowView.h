#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>

namespace Scena {

// The window the director draws into. Headless it keeps its title, its mode and the frame
// size, which it hands to the director (the visible size follows from it).
class WindowView : public Ref {
public:
    enum class Mode { Windowed, BorderlessFullScreen, FullScreen };

    static WindowView* create(const std::string& title, const Size& frame = Size(1024, 576));
    bool init(const std::string& title, const Size& frame);

    const std::string& getTitle() const { return m_title; }
    void setFrameSize(float width, float height);
    Size getFrameSize() const;
    // Forwards to the director.
    void setDesignResolutionSize(float width, float height);
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    void setMode(Mode mode) { m_mode = mode; }
    Mode getMode() const { return m_mode; }

private:
    std::string m_title;
    Mode m_mode = Mode::Windowed;
};

} // namespace Scena
