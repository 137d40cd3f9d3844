/*
 * Packs rasterised textures onto shelves in one square GL texture and reports where each lies.
 * Find chooses a level of scale, looks up the entry and, if there is none alive, allocates a
 * corner and fills it. Space is not given back singly: when a new shelf no longer fits, the
 * overflow flag goes up, and Clear empties everything. Pictures are stored with a border that
 * their regions leave out.
 */
#include "platform/desktop/Atlas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace platform {
namespace {

constexpr int LargestSide = 4096;
// With a border on both sides this makes 2048 pixels.
constexpr int LargestEntry = 2046;
constexpr int Border = 1;
constexpr int ShelfStep = 8;
constexpr int SmallestLevel = -3;
constexpr int LargestLevel = 2;
constexpr float ToleratedStretch = 1.1f;

// The power of two by which the texture is scaled when it is rasterised.
int LevelFor(const Texture& texture, float scale) {
    const auto& recipe = texture.GetRecipe();
    const bool scalable =
        std::holds_alternative<Texture::Svg>(recipe) || std::holds_alternative<Texture::Model>(recipe);
    // Rounds up, so a picture is rarely enlarged and then by a tenth at most, within the limits
    // below. Scale 1.5 gives log2(1.36) = 0.45, so level 1, or 0 for pixels and emoji; scale 0.3
    // gives -1.87, so level -1, half size.
    const float level = std::ceil(std::log2(scale / ToleratedStretch));
    // Compared as a float because a scale of 0 gives minus infinity, which must not be cast to
    // int.
    return level > SmallestLevel ? static_cast<int>(std::min<float>(level, scalable ? LargestLevel : 0))
                                 : SmallestLevel;
}

glm::ivec2 SizeAt(const Texture& texture, int level) {
    const Vector2 size(texture.Width(), texture.Height());
    // The longer side is capped in proportion: 3000x1000 at level 0 becomes 2046x682.
    const float scale = std::min(std::ldexp(1.0f, level), LargestEntry / std::max(size.x, size.y));
    return glm::max(glm::ivec2(glm::round(size * scale)), 1);
}

}  // namespace

Atlas::Atlas(ModelPainter paintModel) : _paintModel(std::move(paintModel)) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_side);
    _side = std::min(_side, LargestSide);
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, _side, _side);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    Clear();
}

void Atlas::Bind() const { glBindTexture(GL_TEXTURE_2D, _texture); }

void Atlas::Clear() {
    _entries.clear();
    _shelves.clear();
    _overflowed = false;
    // Stored while the shelves are empty, since StorePlain relies on finding room.
    _white = StorePlain(255);
    _clear = StorePlain(0);
}

Atlas::Region Atlas::Find(const Texture* texture, float scale) {
    if (!texture) return _white;
    const int level = LevelFor(*texture, scale);
    Entry& entry = _entries[{texture, level}];
    const auto* model = std::get_if<Texture::Model>(&texture->GetRecipe());
    const bool known = entry.life.IsAlive();
    // Pictures are kept as they are, but a live model is painted again once a frame, in its old
    // place. A known entry without a region has failed before and stays clear.
    if (known && (!model || !model->live || entry.frame == _frame)) return entry.region.value_or(_clear);

    const glm::ivec2 size = SizeAt(*texture, level);
    if (!known) {
        const auto corner = Allocate(size);
        // The entry has no life yet, so the next Find tries again.
        if (!corner) return _clear;
        entry = {.life = texture->Life(), .corner = *corner};
    } else if (!entry.region) {
        return _clear;
    }
    entry.frame = _frame;
    // Emptied first, so that a Fill that throws leaves the entry marked as failed.
    entry.region.reset();
    Guard([&] { entry.region = Fill(*texture, entry.corner, size); });
    return entry.region.value_or(_clear);
}

std::optional<glm::ivec2> Atlas::Allocate(glm::ivec2 size) {
    size += 2 * Border;
    // Heights are rounded up to a multiple of 8 so that similar pictures share a shelf: 20 pixels
    // plus borders are 22, which takes a shelf of 24.
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf =
        std::ranges::find_if(_shelves, [&](const Shelf& s) { return s.height == height && s.used + size.x <= _side; });
    if (shelf == _shelves.end()) {
        // Shelves are stacked without gaps in list order, so the last one marks where free space
        // begins.
        const int top = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
        if (top + height > _side) {
            _overflowed = true;
            return std::nullopt;
        }
        shelf = _shelves.insert(shelf, {top, height, 0});
    }
    shelf->used += size.x;
    // The left edge of the space just taken, moved inside the border.
    return glm::ivec2(shelf->used - size.x, shelf->y) + Border;
}

Atlas::Region Atlas::Fill(const Texture& texture, glm::ivec2 corner, glm::ivec2 size) {
    const auto& recipe = texture.GetRecipe();
    if (const auto* pixels = std::get_if<Texture::Pixels>(&recipe)) {
        const auto bitmap = Bitmap::FromStraightAlpha(texture.Width(), texture.Height(), pixels->rgba.data(),
                                                      texture.Width() * sizeof(Bitmap::Pixel));
        return Store(bitmap.Resized(size.x, size.y), corner);
    }
    if (const auto* emoji = std::get_if<Texture::Emoji>(&recipe))
        return Store(_rasterizer.Emoji(emoji->text, size.x, size.y), corner);
    if (const auto* svg = std::get_if<Texture::Svg>(&recipe))
        return Store(Rasterizer::Svg(svg->document, size.x, size.y), corner);

    // A model is painted over its border too, and arrives bottom row first.
    const glm::ivec2 painted = size + 2 * Border;
    _paintModel(std::get<Texture::Model>(recipe), painted.x, painted.y);
    Bind();
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, corner.x - Border, corner.y - Border, 0, 0, painted.x, painted.y);
    // The origin is the far edge and the height is negative, so v = 0 still maps to the top of the
    // picture.
    return {Vector2(corner.x, corner.y + size.y) / Vector2(_side), Vector2(size.x, -size.y) / Vector2(_side)};
}

Atlas::Region Atlas::Store(const Bitmap& bitmap, glm::ivec2 corner) {
    const Bitmap bordered = bitmap.Bordered();
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x - Border, corner.y - Border, bordered.width, bordered.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, bordered.pixels.data());
    return {Vector2(corner) / Vector2(_side), Vector2(bitmap.width, bitmap.height) / Vector2(_side)};
}

Atlas::Region Atlas::StorePlain(uint8_t value) {
    Bitmap dot(1, 1);
    dot.At(0, 0) = Bitmap::Pixel(value);
    // A region of size zero at the dot's centre: whatever uv is mapped, it reads this one texel.
    return {Store(dot, *Allocate({1, 1})).Map(Vector2(0.5f)), Vector2(0)};
}

}  // namespace platform
