#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>

namespace Scena {

// A loaded picture. Headless, only its path and its size in pixels are kept.
class Texture2D : public Ref {
public:
    static Texture2D* create(const std::string& path, const Size& pixels);
    bool init(const std::string& path, const Size& pixels);

    const std::string& getPath() const { return m_path; }
    const Size& getContentSize() const { return m_pixels; }

private:
    std::string m_path;
    Size m_pixels;
};

} // namespace Scena
