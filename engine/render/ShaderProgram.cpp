/*
 * Compiles a vertex and a fragment shader and links them into one program with fixed attribute
 * slots. Each failure deletes the GL objects made so far and throws with the log, since a
 * constructor that throws never gets its destructor run.
 */
#include "engine/render/ShaderProgram.h"

#include <stdexcept>
#include <vector>

namespace Scena {

namespace {

std::string logOf(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed byte, so that an empty log still reads as a terminated string.
    std::vector<char> text(std::size_t(length > 0 ? length : 1));
    program ? glGetProgramInfoLog(object, GLsizei(text.size()), nullptr, text.data())
            : glGetShaderInfoLog(object, GLsizei(text.size()), nullptr, text.data());
    return text.data();
}

GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        // The log is lost with the shader, so it is copied before the delete.
        const std::string why = logOf(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error("shader does not compile: " + why);
    }
    return shader;
}

} // namespace

ShaderProgram::ShaderProgram(const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    m_program = glCreateProgram();
    glAttachShader(m_program, vertex);
    glAttachShader(m_program, fragment);
    // Attribute locations take effect at link time, so they must be bound before glLinkProgram.
    glBindAttribLocation(m_program, kPosition, "a_position");
    glBindAttribLocation(m_program, kTexCoord, "a_texCoord");
    glBindAttribLocation(m_program, kColor, "a_color");
    glLinkProgram(m_program);
    // Attached shaders are only marked for deletion here and go away together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        const std::string why = logOf(m_program, true);
        glDeleteProgram(m_program);
        throw std::runtime_error("shader program does not link: " + why);
    }
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(m_program);
}

GLint ShaderProgram::uniform(const char* name) const {
    return glGetUniformLocation(m_program, name);
}

} // namespace Scena
