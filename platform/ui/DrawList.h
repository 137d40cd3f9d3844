// What the canvases seen by one camera look like this frame: triangles in screen pixels, back to front.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/Rect.h"

namespace platform {

class Texture;

struct DrawVertex {
    Vector2 position;  // screen pixels, origin at the bottom left
    Vector2 uv;        // over the command's texture, v = 0 at its top
    Color color;       // straight alpha
};

struct DrawCommand {
    const Texture* texture = nullptr;  // none is plain white
    Rect clip;                         // screen pixels
    bool grey = false;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

struct DrawList {
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawCommand> commands;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
};

}  // namespace platform
