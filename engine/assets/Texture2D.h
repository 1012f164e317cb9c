#pragma once

#include "engine/assets/Image.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>

namespace Scena {

// A loaded picture: its pixels (premultiplied, see Image.h), or a placeholder with the
// reason the picture could not be read.
class Texture2D : public Ref {
public:
    static Texture2D* create(const std::string& path, Image image);
    // The placeholder picture in place of the one at `path`.
    static Texture2D* createPlaceholder(const std::string& path, const std::string& error);
    bool init(const std::string& path, Image image, const std::string& error);

    const std::string& getPath() const { return m_path; }
    // In pixels.
    const Size& getContentSize() const { return m_pixels; }
    const Image& getImage() const { return m_image; }
    // Once the GPU holds a picture its pixels need not stay here too; where another context
    // needs them they are read again (TextureCache::restorePixels). A placeholder keeps its
    // few pixels.
    void releasePixels();
    bool hasPixels() const { return !m_image.pixels.empty(); }
    void restorePixels(Image image);
    bool isPlaceholder() const { return !m_error.empty(); }
    const std::string& getError() const { return m_error; }

private:
    std::string m_path;
    Size m_pixels;
    Image m_image;
    std::string m_error;
};

} // namespace Scena
