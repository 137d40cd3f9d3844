// Owners of OpenGL objects. All of them need the context to be current for as long as they live.
#pragma once

#include <GLES3/gl3.h>

#include <string_view>

namespace platform::gl {

template <auto Create, auto Delete>
class Handle {
public:
    Handle() { Create(1, &_id); }
    ~Handle() { Delete(1, &_id); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    operator GLuint() const { return _id; }

private:
    GLuint _id = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

class Program {
public:
    // The sources have no version line; `defines` goes before both. Throws with the compiler's message.
    Program(std::string_view vertex, std::string_view fragment, std::string_view defines = {});
    ~Program() { glDeleteProgram(_id); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(_id); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_id, name); }
    void BindUniformBlock(const char* name, GLuint point) const {
        glUniformBlockBinding(_id, glGetUniformBlockIndex(_id, name), point);
    }

private:
    GLuint _id;
};

// Points an attribute into the bound array buffer. Bytes are read as 0..1.
void SetAttribute(GLuint location, GLint count, GLenum type, size_t stride, size_t offset, bool perInstance = false);

template <class Range>
void Upload(GLenum target, const Buffer& buffer, const Range& data, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(data[0])), data.data(), usage);
}

// A colour and a depth buffer to draw into.
class RenderTarget {
public:
    explicit RenderTarget(int samples = 0) : _samples(samples) {}

    // Makes it the target, with this size and a viewport over all of it. A new size loses the content.
    void Bind(int width, int height);
    // Copies the colours, resolving samples, and leaves the destination bound.
    void CopyTo(RenderTarget& destination) const;
    void CopyToWindow(int x, int y) const;

private:
    Framebuffer _framebuffer;
    Renderbuffer _color;
    Renderbuffer _depth;
    int _samples;
    int _width = 0;
    int _height = 0;
};

}  // namespace platform::gl
