#pragma once

#include <GLES2/gl2.h>
#include <string>

namespace Scena {

// A linked GLSL ES 1.00 program over the renderer's one vertex layout: attribute a_position
// (world units), a_texCoord and a_color (premultiplied), with the uniform u_projection
// (scale in x, y and offset in z, w from world units to clip space) and the sampler
// u_texture. Needs a current context; throws std::runtime_error with the compiler's log when
// the sources do not build.
class ShaderProgram {
public:
    static constexpr GLuint kPosition = 0;
    static constexpr GLuint kTexCoord = 1;
    static constexpr GLuint kColor = 2;

    ShaderProgram(const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    GLuint id() const { return m_program; }
    // -1 when the program has no such uniform.
    GLint uniform(const char* name) const;

private:
    GLuint m_program = 0;
};

} // namespace Scena
