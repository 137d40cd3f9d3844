// Draws lit shapes: for each kind, level of detail and surface, one call for as many shapes as a uniform block holds.
// A software renderer pays for every instance of an instanced call as for a call of its own, so instead a shape's
// vertices lie in a buffer over and over, and the vertex shader finds its shape in the block by its vertex's number.
#pragma once

#include <map>

#include "platform/desktop/Gl.h"
#include "platform/desktop/ShapeGeometry.h"
#include "platform/scene/SceneDrawList.h"

namespace platform {

class ShapeRenderer {
public:
    ShapeRenderer();

    // Returns the number of draw calls.
    int Draw(const SceneDrawList& list);

private:
    // The triangles of one kind and level of detail, repeated for as many shapes as one call has had.
    struct Geometry {
        Geometry(ShapeKind kind, int detail);
        // Ready for a call with so many shapes, up to `most`.
        void Reserve(int shapes, int most);

        ShapeGeometry shape;
        gl::VertexArray layout;
        gl::Buffer vertices;
        gl::Buffer indices;
        int copies = 0;
    };

    const gl::Program& ProgramFor(Surface surface) const;
    // Lays the batches out for the block, each one starting where a block may start.
    void Stage(const SceneDrawList& list);

    // By how many shapes a bound block's start may move, and how many shapes a block holds.
    int _startStep;
    int _shapesPerCall;
    gl::Program _plain;
    gl::Program _chequered;
    gl::Program _shadow;
    gl::Buffer _instances;
    std::vector<ShapeInstance> _staged;
    std::vector<size_t> _batchStarts;
    std::map<std::pair<ShapeKind, int>, Geometry> _geometry;
};

}  // namespace platform
