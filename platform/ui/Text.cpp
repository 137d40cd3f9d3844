/*
 * Lays a string out in its rectangle and draws it letter by letter. Measured() builds the
 * paragraph from the text on first need, FitInto() wraps it at falling sizes until it fits, and
 * Fitted() keeps that result for as long as the room and the font size match. Paint() then walks
 * the fitted lines, once more beforehand if there is an outline. Paragraph measures are in units
 * of the font size, so they are multiplied by a size to get lengths.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Static.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Painter.h"

namespace platform {
namespace {

constexpr Color Ink = Color::Rgb(0x3A3F58);
constexpr float Unbounded = std::numeric_limits<float>::infinity();
constexpr float ShrinkStep = 0.96f;
constexpr float SmallestShare = 0.4f;
constexpr float Leading = Fonts::LineHeight - 1;  // blank, so it may reach out of the rectangle
constexpr long SmallestRaster = 6, LargestRaster = 200;

}  // namespace

Text::Text() : outlineColor(Ink) {
    color = Ink;
    raycastTarget = false;
}

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _paragraph.reset();
    // The fit's lines are index ranges into the paragraph's letters, so the two must go together.
    _fit.reset();
    InvalidateLayout();
}

void Text::InvalidateLayout() {
    if (Rectangle().FitsContent(Horizontal) || Rectangle().FitsContent(Vertical)) LayoutGroup::Invalidate(Node());
}

float Text::PreferredWidth() const { return Measured().Wrap(Unbounded).width * fontSize; }

float Text::PreferredHeight() const {
    // With no limit on height, only the width or a split word can make the text shrink here.
    const Fit fit = FitInto({Rectangle().Width(), Unbounded});
    return fit.block.Height() * fit.size;
}

std::optional<float> Text::PreferredLength(Axis axis) const {
    return axis == Horizontal ? PreferredWidth() : PreferredHeight();
}

const Paragraph& Text::Measured() const { return _paragraph ? *_paragraph : _paragraph.emplace(_text); }

const Text::Fit& Text::Fitted() const {
    // The font size is a public field and the rectangle changes without telling the label, so both
    // are compared on each use.
    if (!_fit || _fit->room != Rectangle().Size() || _fit->fullSize != fontSize) _fit = FitInto(Rectangle().Size());
    return *_fit;
}

// Tries sizes 4% apart and takes the first that fits. Text that does not fit ends after 23 steps
// at about 0.39 of the full size, the first at or below SmallestShare, and is returned all the
// same.
Text::Fit Text::FitInto(Vector2 room) const {
    for (float size = fontSize;; size *= ShrinkStep) {
        Paragraph::Block block = Measured().Wrap(wrap ? room.x / size : Unbounded);
        const bool fits =
            !block.splitsWord && block.width * size <= room.x + 1 && (block.Height() - Leading) * size <= room.y;
        if (fits || !shrink || size <= fontSize * SmallestShare) return {room, fontSize, size, std::move(block)};
    }
}

void Text::Paint(Painter& painter) {
    if (_text.empty() || color.a <= 0) return;
    // The grown letters go first, so that the plain ones cover their middles.
    if (outline > 0) PaintLetters(painter, outline);
    PaintLetters(painter, 0);
}

void Text::PaintLetters(Painter& painter, float grownBy) const {
    Fonts& fonts = Static<Fonts>();
    const Fit& fit = Fitted();
    const Rect& rect = Rectangle().LocalRect();
    // The clamp limits only the resolution of the glyph image; the quad below is still sized by
    // fit.size.
    const auto pixels = static_cast<int>(
        std::clamp(std::lround(fit.size * painter.SteadyPixelsPerUnit()), SmallestRaster, LargestRaster));
    // Taken as a share of the full font size, so the outline shrinks with the letters: 4 at size
    // 40 is 6 pixels on a 60 pixel glyph.
    const auto grownPixels = static_cast<int>(std::ceil(grownBy / fontSize * static_cast<float>(pixels)));

    // Leaves the share 1 - y of the spare height above the block: none for top, half for center.
    float top = rect.max.y - (rect.Size().y - fit.block.Height() * fit.size) * (1 - align.point.y);
    for (const Paragraph::Line& line : fit.block.lines) {
        Vector2 pen(rect.min.x + (rect.Size().x - line.width * fit.size) * align.point.x,
                    painter.SnapY(top - Fonts::Baseline * fit.size));
        // The limit counts through the whole text, not the line, and the layout uses every letter,
        // so shown letters do not move as more appear.
        for (size_t i = line.begin; i < std::min(line.end, visibleCharacters.value_or(line.end)); ++i) {
            const Paragraph::Letter& letter = Measured().Letters()[i];
            if (const GlyphImage& image = fonts.Rasterize(letter.character, pixels, grownPixels); image.texture) {
                // Colored glyphs keep their own colors, and a tag's color goes before the label's.
                Color tint = grownBy > 0 ? outlineColor : image.colored ? Color{} : letter.color.value_or(color);
                // The label's alpha applies to outline and tagged letters too, so fading it fades
                // them all.
                tint.a = color.a * (grownBy > 0 ? outlineColor.a : 1);
                painter.Quad(image.texture.get(),
                             {pen + image.bounds.min * fit.size, pen + image.bounds.max * fit.size}, {{0, 0}, {1, 1}},
                             tint);
            }
            pen.x += letter.advance * fit.size;
        }
        top -= Fonts::LineHeight * fit.size;
    }
}

}  // namespace platform
