/*
 * Builds shader programs, describes vertex attributes and manages off-screen targets for OpenGL ES
 * 3.0. A target is bound at a size, which allocates its buffers when the size changes, then drawn
 * into and copied to another target or to the window. Shaders that do not build and framebuffers
 * that are incomplete throw, with the driver's log for shaders.
 */
#include "platform/desktop/Gl.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace platform::gl {
namespace {

void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
    // The version must be the first line, so neither the defines nor the body may bring their own.
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it lives on while attached

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("A shader does not compile: {}", log.data()));
}

}  // namespace

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view defines)
    : _id(glCreateProgram()) {
    Attach(_id, GL_VERTEX_SHADER, defines, vertex);
    Attach(_id, GL_FRAGMENT_SHADER, defines, fragment);
    glLinkProgram(_id);

    GLint linked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 1024> log{};
    glGetProgramInfoLog(_id, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("A shader does not link: {}", log.data()));
}

void SetAttribute(GLuint location, GLint count, GLenum type, size_t stride, size_t offset, bool perInstance) {
    glEnableVertexAttribArray(location);
    // Unsigned bytes are normalised, so 255 reaches the shader as 1.0; other types keep their
    // value. The offset counts bytes into the buffer bound to GL_ARRAY_BUFFER, which must be bound
    // before this call.
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
    // True becomes a divisor of 1, one step per instance; false becomes 0, one step per vertex.
    glVertexAttribDivisor(location, perInstance);
}

void RenderTarget::Bind(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, width, height);
    // At an unchanged size the buffers and their contents are kept.
    if (width == _width && height == _height) return;

    _width = width;
    _height = height;
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // Colour and depth need the same number of samples, or the framebuffer is incomplete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(_color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("The graphics driver cannot draw at {}x{}", width, height));
}

void RenderTarget::CopyTo(RenderTarget& destination) const {
    // Gives the destination the same size, as resolving samples needs equal rectangles. Bind sets
    // both the read and the draw framebuffer, so the read side is then pointed back at this
    // target.
    destination.Bind(_width, _height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Reading is switched to the destination too, so later copies from the bound framebuffer see
    // the result.
    destination.Bind(_width, _height);
}

// Copies without scaling and leaves the window bound for drawing. With an offset the rectangles
// differ, which OpenGL ES 3.0 allows only if this target is not multisampled.
void RenderTarget::CopyToWindow(int x, int y) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _width, _height, x, y, x + _width, y + _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace platform::gl
