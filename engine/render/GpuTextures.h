#pragma once

#include <GLES2/gl2.h>
#include <unordered_map>

namespace Scena {

class Texture2D;
struct Image;

// The GL textures of the texture cache's pictures, uploaded on first use, after which the
// picture lets its pixels go. Each uploaded picture is retained, so its address stays its
// own; once nothing but this holds it (the cache let it go), `sweep` frees both. Needs a
// current context.
class GpuTextures {
public:
    GpuTextures();
    ~GpuTextures();
    GpuTextures(const GpuTextures&) = delete;
    GpuTextures& operator=(const GpuTextures&) = delete;

    GLuint get(Texture2D& texture);
    // One opaque white pixel, for what is drawn without a picture.
    GLuint white() const { return m_white; }
    void sweep();
    std::size_t size() const { return m_uploaded.size(); }

    // Smooth: linear filtering, clamped at the edges. SharpTiles: nearest pixels, repeated
    // (the placeholder's checkerboard). The texture bound before stays bound.
    enum class Sampling { Smooth, SharpTiles };
    static GLuint upload(const Image& image, Sampling sampling);

private:
    std::unordered_map<Texture2D*, GLuint> m_uploaded;
    GLuint m_white = 0;
};

} // namespace Scena
