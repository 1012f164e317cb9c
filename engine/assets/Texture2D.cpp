#include "engine/assets/Texture2D.h"

namespace Scena {

Texture2D* Texture2D::create(const std::string& path, const Size& pixels) {
    return createObject<Texture2D>(path, pixels);
}

bool Texture2D::init(const std::string& path, const Size& pixels) {
    m_path = path;
    m_pixels = pixels;
    return true;
}

} // namespace Scena
