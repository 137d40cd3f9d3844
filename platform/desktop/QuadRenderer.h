// Draws everything flat and textured out of the atlas: canvases, decals and particles.
#pragma once

#include <vector>

#include "platform/desktop/Gl.h"
#include "platform/scene/SceneDrawList.h"

namespace platform {

class Atlas;
struct DrawList;

// Building a batch fills the atlas, which may draw models of its own; so it is built before its target is bound.
struct QuadBatch {
    struct Vertex {
        Vector4 position;  // clip space
        Vector2 uv;
        PackedColor color;
        float grey;
    };
    struct Run {
        glm::ivec4 scissor;  // left, bottom, right, top
        size_t firstIndex;
        size_t indexCount;
    };

    QuadBatch(const DrawList& canvas, Vector2 pixels, Atlas& atlas);
    QuadBatch(const SceneDrawList& scene, Vector2 pixels, Atlas& atlas);

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Run> runs;
    bool behindModels = false;  // hidden by what is nearer in the depth buffer
};

class QuadRenderer {
public:
    QuadRenderer();

    // Returns the number of draw calls.
    int Draw(const QuadBatch& batch, const Atlas& atlas);

private:
    gl::Program _program;
    gl::VertexArray _layout;
    gl::Buffer _vertices;
    gl::Buffer _indices;
};

}  // namespace platform
