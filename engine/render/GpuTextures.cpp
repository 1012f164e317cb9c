#include "engine/render/GpuTextures.h"

#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"

namespace Scena {

GpuTextures::GpuTextures() {
    Image white(1, 1);
    white.pixels = {255, 255, 255, 255};
    m_white = upload(white, Sampling::Smooth);
}

GpuTextures::~GpuTextures() {
    for (auto& [texture, id] : m_uploaded) {
        glDeleteTextures(1, &id);
        texture->release();
    }
    glDeleteTextures(1, &m_white);
}

GLuint GpuTextures::upload(const Image& image, Sampling sampling) {
    // A picture is uploaded in the middle of a frame, while a batch of another texture may be
    // waiting for its draw; the renderer trusts the binding it made last, so it is put back.
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    const bool tiles = sampling == Sampling::SharpTiles;
    const GLint filter = tiles ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Repeating needs power-of-two sides in OpenGL ES 2.
    const GLint wrap = tiles ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glBindTexture(GL_TEXTURE_2D, GLuint(bound));
    return id;
}

GLuint GpuTextures::get(Texture2D& texture) {
    auto known = m_uploaded.find(&texture);
    if (known != m_uploaded.end()) {
        return known->second;
    }
    if (!texture.hasPixels()) {
        TextureCache::getInstance().restorePixels(texture);
    }
    // The placeholder tiles over whatever frame rectangle asked for the missing sheet.
    const GLuint id = upload(texture.getImage(),
                             texture.isPlaceholder() ? Sampling::SharpTiles : Sampling::Smooth);
    // The GPU holds them now.
    texture.releasePixels();
    texture.retain();
    m_uploaded.emplace(&texture, id);
    return id;
}

void GpuTextures::sweep() {
    for (auto it = m_uploaded.begin(); it != m_uploaded.end();) {
        if (it->first->referenceCount() == 1) {
            glDeleteTextures(1, &it->second);
            it->first->release();
            it = m_uploaded.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Scena
