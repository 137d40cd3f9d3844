// The one GL texture that holds every glyph, icon and picture, so that a whole canvas is a single draw call.
// A texture is put in when it is first drawn, once for each power of two by which the screen shows it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/assets/Texture.h"
#include "platform/desktop/Gl.h"
#include "platform/desktop/Rasterizer.h"

namespace platform {

class Atlas {
public:
    struct Region {
        Vector2 Map(Vector2 uv) const { return origin + uv * size; }

        Vector2 origin{0};
        Vector2 size{0};
    };
    // Draws a model at the given size and leaves the picture in the bound framebuffer.
    using ModelPainter = std::function<void(const Texture::Model&, int width, int height)>;

    explicit Atlas(ModelPainter paintModel);

    // `scale` is screen pixels per pixel of the texture. No texture is plain white; one that fails is logged once and
    // is clear. May change the bound framebuffer.
    Region Find(const Texture* texture, float scale);
    void Bind() const;

    void BeginFrame() { ++_frame; }
    // Something found no room and was drawn clear: Clear() and draw the frame again.
    bool Overflowed() const { return _overflowed; }
    void Clear();

private:
    struct Entry {
        Lifeline life;  // a new texture may come to lie at the address of a dead one
        glm::ivec2 corner{0};
        std::optional<Region> region;
        uint64_t frame = 0;
    };
    struct Shelf {
        int y;
        int height;
        int used;
    };

    std::optional<glm::ivec2> Allocate(glm::ivec2 size);
    Region Fill(const Texture& texture, glm::ivec2 corner, glm::ivec2 size);
    Region Store(const Bitmap& bitmap, glm::ivec2 corner);
    Region StorePlain(uint8_t value);

    ModelPainter _paintModel;
    Rasterizer _rasterizer;
    gl::Texture _texture;
    int _side;
    std::vector<Shelf> _shelves;
    std::map<std::pair<const Texture*, int>, Entry> _entries;
    Region _white;
    Region _clear;
    uint64_t _frame = 0;
    bool _overflowed = false;
};

}  // namespace platform
