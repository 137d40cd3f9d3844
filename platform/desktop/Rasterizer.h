// Turns emoji and SVG documents into pixels. Both throw when they cannot.
#pragma once

#include <memory>
#include <string>

#include "platform/desktop/Bitmap.h"

namespace platform {

class Rasterizer {
public:
    Rasterizer();
    ~Rasterizer();

    Bitmap Emoji(const std::string& text, int width, int height);
    static Bitmap Svg(const std::string& document, int width, int height);

private:
    struct EmojiFont;
    std::unique_ptr<EmojiFont> _emojiFont;  // opened when first needed
};

}  // namespace platform
