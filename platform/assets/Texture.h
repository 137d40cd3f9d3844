// A picture. Most are only a recipe, which the renderer turns into pixels, at the resolution that the screen needs,
// when they are first drawn: a run that draws nothing pays nothing for them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {

class SceneObject;

// From where a model is seen. Without a centre or a size the picture is fitted to the model.
struct ModelView {
    Vector3 rotation{40, -135, 0};
    std::optional<Vector3> center;
    std::optional<float> size;  // half the height of the picture, in world units
};

class Texture : public Object {
public:
    struct Pixels {
        std::vector<uint8_t> rgba;  // straight alpha, top row first
    };
    struct Emoji {
        std::string text;  // UTF-8
    };
    struct Svg {
        std::string document;
    };
    struct Model {
        // Lends the model to the renderer, which looks at it only for the length of the call.
        std::function<void(const std::function<void(SceneObject&)>&)> visit;
        ModelView view;
        bool live = false;  // drawn afresh in every frame
    };
    using Recipe = std::variant<Pixels, Emoji, Svg, Model>;

    Texture(int width, int height, Recipe recipe);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<uint8_t> rgba);

    int Width() const { return _width; }
    int Height() const { return _height; }
    const Recipe& GetRecipe() const { return _recipe; }

private:
    int _width;
    int _height;
    Recipe _recipe;
};

}  // namespace platform
