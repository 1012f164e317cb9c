/*
 * Holds a picture's pixels apart from its recorded size, so the pixels can be dropped and put back
 * while the size stays; a non-empty error text is what marks a placeholder.
 */
#include "engine/assets/Texture2D.h"

#include "engine/assets/PictureDecoder.h"

namespace Scena {

Texture2D* Texture2D::create(const std::string& path, Image image) {
    return createWith<Texture2D>(
        [&](Texture2D& texture) { return texture.init(path, std::move(image), std::string()); });
}

Texture2D* Texture2D::createPlaceholder(const std::string& path, const std::string& error) {
    return createWith<Texture2D>([&](Texture2D& texture) {
        return texture.init(path, PictureDecoder::placeholder(), error);
    });
}

void Texture2D::releasePixels() {
    if (!isPlaceholder()) {
        m_image = Image();
    }
}

// Size and error stay as init set them, so the caller has to supply a picture that fits.
void Texture2D::restorePixels(Image image) {
    m_image = std::move(image);
}

bool Texture2D::init(const std::string& path, Image image, const std::string& error) {
    // An empty picture fails here, and TextureCache turns that into a placeholder.
    if (image.width <= 0 || image.height <= 0) {
        return false;
    }
    m_path = path;
    m_pixels = Size(float(image.width), float(image.height));
    m_image = std::move(image);
    m_error = error;
    return true;
}

} // namespace Scena
