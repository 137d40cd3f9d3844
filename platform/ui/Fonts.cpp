/*
 * Finds a face for each character through Fontconfig and measures and draws it with FreeType.
 * `Find` tries the faces by rank and remembers the face, glyph index and advance; `Rasterize`
 * builds on it and remembers the images. Both maps use `Key`, which includes the Han form, so
 * changing the form adds entries and leaves the old ones in place. Scalable faces go through
 * `RasterizeOutlines` and fixed-size ones through `RasterizeEmoji`, and both give bounds in ems.
 */
#include "platform/ui/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <stdexcept>

#include "platform/assets/Texture.h"

namespace platform {
namespace {

// The order is the order of preference, and a position here is the rank that `Face` takes.
constexpr std::array FaceNames = {"Quicksand:bold", "Noto Sans:bold", "Noto Color Emoji"};
// The last fall-back, by HanForms. Each also has the kana, the hangul and the full-width signs.
constexpr std::array HanFaceNames = {"Noto Sans CJK JP:bold", "Noto Sans CJK TC:bold", "Noto Sans CJK KR:bold"};
// The extra rank, 3 with the three faces above, stands for the Han face of the current form.
constexpr size_t Ranks = FaceNames.size() + 1;
// Serves as both the advance and the drawn width, so measured text and drawn emoji agree.
constexpr float EmojiWidth = 1.2f;  // in ems
constexpr float EmojiMiddle = 0.35f;
// Below this size glyphs are rasterised twice as wide, to stay sharp wherever they fall between two pixels.
constexpr int OversampleBelow = 40;
// FreeType's outline coordinates count in 64ths of a pixel.
constexpr int Subpixels = 64;

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// Fontconfig settles for the nearest font it has, so the face may differ from the one named. This
// throws only if nothing matches or the file cannot be opened.
FT_Face OpenFace(FT_Library library, const char* name) {
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name)), FcPatternDestroy);
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Pattern match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    int index = 0;
    FT_Face face = nullptr;
    // `file` points into `match` and is valid only as long as that pattern lives.
    if (match && FcPatternGetString(match.get(), FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
        if (FT_New_Face(library, reinterpret_cast<const char*>(file), index, &face) == 0) return face;
    }
    throw std::runtime_error(std::string("No font is installed for ") + name);
}

// The clear pixel all round keeps filtering from cutting the glyph's edge.
std::shared_ptr<Texture> ToTexture(const FT_Bitmap& bitmap) {
    const int width = static_cast<int>(bitmap.width) + 2, height = static_cast<int>(bitmap.rows) + 2;
    std::vector<uint8_t> pixels(static_cast<size_t>(width * height * 4));
    for (int y = 0; y < height - 2; ++y) {
        const uint8_t* row = bitmap.buffer + y * bitmap.pitch;
        for (int x = 0; x < width - 2; ++x) {
            uint8_t* to = &pixels[static_cast<size_t>(((y + 1) * width + x + 1) * 4)];
            // Grey coverage becomes the alpha of white pixels, so that the text's colour can tint
            // them.
            if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
                std::fill_n(to, 3, 255);
                to[3] = row[x];
            } else if (const uint8_t* from = row + x * 4; from[3] != 0) {
                // FreeType's colour bitmaps are BGRA with alpha multiplied in, while vertices use
                // straight alpha. The channels are swapped and divided again: 64 at alpha 128
                // becomes 127. Clear pixels are skipped, which also avoids dividing by zero.
                for (int channel = 0; channel < 3; ++channel)
                    to[channel] = static_cast<uint8_t>(std::min(255, from[2 - channel] * 255 / from[3]));
                to[3] = from[3];
            }
        }
    }
    return Texture::FromPixels(width, height, std::move(pixels));
}

GlyphImage RasterizeEmoji(FT_Face face, uint32_t index) {
    if (FT_Select_Size(face, 0) != 0 || FT_Load_Glyph(face, index, FT_LOAD_COLOR) != 0) return {};
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (bitmap.width == 0) return {};
    // The height follows the bitmap's proportions. A square one is 1.2 ems high and reaches from
    // -0.25 to 0.95 around the baseline.
    const float height = EmojiWidth * static_cast<float>(bitmap.rows) / static_cast<float>(bitmap.width);
    return {ToTexture(bitmap), {{0, EmojiMiddle - height / 2}, {EmojiWidth, EmojiMiddle + height / 2}}, true};
}

}  // namespace

Fonts::Fonts() {
    if (FT_Init_FreeType(&_library) != 0) throw std::runtime_error("FreeType could not be started");
}

// This also closes all faces opened from the library, so they are not freed one by one.
Fonts::~Fonts() { FT_Done_FreeType(_library); }

FT_Face Fonts::Face(size_t rank) {
    if (rank == FaceNames.size()) {
        FT_Face& face = _hanFaces[static_cast<size_t>(_hanForms)];
        if (!face) face = OpenFace(_library, HanFaceNames[static_cast<size_t>(_hanForms)]);
        return face;
    }
    // Opens at most one face per call, so ranks must first be asked for in ascending order, as
    // `Find` does.
    if (rank == _faces.size()) _faces.push_back(OpenFace(_library, FaceNames[rank]));
    return _faces[rank];
}

// Only the last face differs by form, but keying every glyph by it is simpler, and costs a few glyphs drawn twice.
uint64_t Fonts::Key(char32_t character) const { return uint64_t(_hanForms) << 56 | uint64_t{character} << 32; }

const Fonts::Glyph& Fonts::Find(char32_t character) {
    if (const auto known = _glyphs.find(Key(character)); known != _glyphs.end()) return known->second;
    Glyph glyph;
    for (size_t rank = 0; rank < Ranks && glyph.index == 0; ++rank) {
        glyph.face = Face(rank);
        glyph.index = FT_Get_Char_Index(glyph.face, character);
    }
    // Index 0 is the missing-glyph sign. A character that no face has is measured and drawn as
    // that sign of the first face.
    if (glyph.index == 0) glyph.face = Face(0);
    // Without scaling the advance comes in font units, whatever size the face is set to: 600 of
    // 1000 units make 0.6 ems. If FreeType fails, it stays 0.
    if (FT_Fixed units = 0; !FT_IS_SCALABLE(glyph.face))
        glyph.advance = EmojiWidth;
    else if (FT_Get_Advance(glyph.face, glyph.index, FT_LOAD_NO_SCALE, &units) == 0)
        glyph.advance = static_cast<float>(units) / glyph.face->units_per_EM;
    return _glyphs[Key(character)] = glyph;
}

const GlyphImage& Fonts::Rasterize(char32_t character, int pixels, int outline) {
    const Glyph& glyph = Find(character);
    const bool emoji = !FT_IS_SCALABLE(glyph.face);
    if (emoji) pixels = 0;  // it comes in one size
    // Pixels take bits 16 to 31 and the outline bits 0 to 15, below the character, so both must be
    // non-negative and under 65536. Blank and failed glyphs leave an empty image here and are not
    // tried again.
    const auto [entry, added] = _images.try_emplace(Key(character) | uint64_t(pixels) << 16 | uint64_t(outline));
    if (added && !emoji) entry->second = RasterizeOutlines(glyph, pixels, outline);
    // An emoji has no silhouette to grow, so with an outline its image stays empty.
    if (added && emoji && outline == 0) entry->second = RasterizeEmoji(glyph.face, glyph.index);
    return entry->second;
}

GlyphImage Fonts::RasterizeOutlines(const Glyph& glyph, int pixels, int outline) {
    FT_Glyph shape = nullptr;
    if (FT_Set_Pixel_Sizes(glyph.face, 0, static_cast<FT_UInt>(pixels)) != 0 ||
        FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(glyph.face->glyph, &shape) != 0)
        return {};
    if (FT_Stroker stroker = nullptr; outline > 0 && FT_Stroker_New(_library, &stroker) == 0) {
        FT_Stroker_Set(stroker, outline * Subpixels, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Replaces the shape by its outer border, which fills as a grown silhouette. This comes
        // before the stretching, so the outline is equally thick both ways.
        FT_Glyph_StrokeBorder(&shape, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
    const int stretch = pixels < OversampleBelow ? 2 : 1;
    const FT_Matrix widen{stretch * 0x10000, 0, 0, 0x10000};
    FT_Glyph_Transform(shape, &widen, nullptr);

    GlyphImage image;
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(shape);
        const Vector2 size(drawn->bitmap.width, drawn->bitmap.rows);
        // `top` is measured from the baseline up to the bitmap's upper edge, so the lower edge
        // lies its height below that.
        const Vector2 corner(drawn->left, static_cast<float>(drawn->top) - size.y);
        // Dividing by the stretched width undoes the widening. At 20 pixels a bitmap 18 wide with
        // `left` 2 spans 1/40 to 21/40 of an em, including the clear pixel on either side that
        // `ToTexture` adds.
        const Vector2 em(pixels * stretch, pixels);
        if (size.x > 0) image = {ToTexture(drawn->bitmap), {(corner - 1.0f) / em, (corner + size + 1.0f) / em}};
    }
    FT_Done_Glyph(shape);
    return image;
}

}  // namespace platform

// Fontconfig keeps its configuration until the process ends, linked by offsets that the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
