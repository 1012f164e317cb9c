#include "engine/render/GpuTextures.h"

#include "engine/assets/Texture2D.h"

namespace Scena {

GpuTextures::GpuTextures() {
    Image white(1, 1);
    white.pixels = {255, 255, 255, 255};
    m_white = upload(white, Edges::Clamp);
}

GpuTextures::~GpuTextures() {
    for (auto& [texture, id] : m_uploaded) {
        glDeleteTextures(1, &id);
        texture->release();
    }
    glDeleteTextures(1, &m_white);
}

GLuint GpuTextures::upload(const Image& image, Edges edges) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Repeating needs power-of-two sides in OpenGL ES 2.
    const GLint wrap = edges == Edges::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return id;
}

GLuint GpuTextures::get(Texture2D& texture) {
    auto known = m_uploaded.find(&texture);
    if (known != m_uploaded.end()) {
        return known->second;
    }
    // The placeholder tiles over whatever frame rectangle asked for the missing sheet.
    const GLuint id =
        upload(texture.getImage(), texture.isPlaceholder() ? Edges::Repeat : Edges::Clamp);
    if (texture.isPlaceholder()) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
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
