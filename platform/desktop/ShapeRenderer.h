// Draws lit shapes: one instanced call for each kind, level of detail and surface.
#pragma once

#include <map>

#include "platform/desktop/Gl.h"
#include "platform/scene/SceneDrawList.h"

namespace platform {

class ShapeRenderer {
public:
    ShapeRenderer();

    // Returns the number of draw calls.
    int Draw(const SceneDrawList& list);

private:
    struct Geometry {
        Geometry(ShapeKind kind, int detail, const gl::Buffer& instances);

        gl::VertexArray layout;
        gl::Buffer vertices;
        gl::Buffer indices;
        GLsizei indexCount;
    };

    const gl::Program& ProgramFor(Surface surface) const;

    gl::Program _plain;
    gl::Program _chequered;
    gl::Program _shadow;
    gl::Buffer _instances;
    std::map<std::pair<ShapeKind, int>, Geometry> _geometry;
};

}  // namespace platform
