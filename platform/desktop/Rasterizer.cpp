/*
 * Draws emoji from an installed colour font and SVG documents through SDL_image, and brings both
 * to the requested size as bitmaps. For an emoji, fontconfig finds the font file, HarfBuzz turns
 * the text into a glyph and FreeType supplies that glyph's pixels. The font is kept open between
 * calls, while an SVG leaves nothing behind.
 */
#include "platform/desktop/Rasterizer.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <harfbuzz/hb-ft.h>

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

constexpr const char* EmojiFamily = "Noto Color Emoji";

// Gives a C library's object to a unique_ptr, which calls Free on every way out, exceptions
// included, and skips it for null.
template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;

std::string FindFontFile(const char* family) {
    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    const Owned<FcPattern, FcPatternDestroy> pattern(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr));
    const Owned<FcObjectSet, FcObjectSetDestroy> wanted(FcObjectSetBuild(FC_FILE, nullptr));
    // Lists only fonts of this very family; FcFontMatch would put another font in place of a
    // missing one.
    const Owned<FcFontSet, FcFontSetDestroy> fonts(FcFontList(config.get(), pattern.get(), wanted.get()));
    FcChar8* file = nullptr;
    if (!fonts || fonts->nfont == 0 || FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &file) != FcResultMatch)
        throw std::runtime_error(fmt::format("The font {} is not installed", family));
    // The name belongs to the font set, so it is copied into the returned string before the set is
    // freed.
    return reinterpret_cast<const char*>(file);
}

// Shaping joins a sequence, such as a flag or a person with a trade, into one glyph.
FT_UInt GlyphOf(FT_Face face, const std::string& text) {
    const Owned<hb_face_t, hb_face_destroy> tables(hb_ft_face_create_referenced(face));
    const Owned<hb_font_t, hb_font_destroy> font(hb_font_create(tables.get()));
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), text.c_str(), -1, 0, -1);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(font.get(), buffer.get(), nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    // After shaping, codepoint holds a glyph index, where 0 stands for a missing glyph. Text that
    // does not join into one glyph is represented by its first.
    return count > 0 ? glyphs[0].codepoint : 0;
}

}  // namespace

struct Rasterizer::EmojiFont {
    EmojiFont() {
        const std::string file = FindFontFile(EmojiFamily);
        // FreeType returns zero for success, so the chain stops at the first failure. Bitmap fonts
        // come in fixed sizes, and this picks the first.
        if (FT_Init_FreeType(&library) || FT_New_Face(library, file.c_str(), 0, &face) || FT_Select_Size(face, 0)) {
            // A constructor that throws gets no destructor call, so the library is released here;
            // that closes its faces too.
            FT_Done_FreeType(library);
            throw std::runtime_error(fmt::format("Cannot open the font {}", file));
        }
    }
    ~EmojiFont() { FT_Done_FreeType(library); }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

// Defined here because the unique_ptr needs the complete EmojiFont.
Rasterizer::Rasterizer() = default;
Rasterizer::~Rasterizer() = default;

Bitmap Rasterizer::Emoji(const std::string& text, int width, int height) {
    if (!_emojiFont) _emojiFont = std::make_unique<EmojiFont>();
    const FT_Face face = _emojiFont->face;
    const FT_UInt glyph = GlyphOf(face, text);
    // The pixel mode check guarantees the four bytes per pixel that the copy below relies on.
    if (!glyph || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) || face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA)
        throw std::runtime_error(fmt::format("{} has no emoji \"{}\"", EmojiFamily, text));

    // The glyphs are a little wider than high, with clear margins at the sides: take the middle square.
    const FT_Bitmap& source = face->glyph->bitmap;
    const int side = static_cast<int>(std::min(source.width, source.rows));
    // A glyph of 136 by 128 has a side of 128 and starts 4 pixels, or 16 bytes, into each row. One
    // higher than wide keeps its top rows.
    const uint8_t* corner = source.buffer + (source.width - side) / 2 * sizeof(Bitmap::Pixel);
    Bitmap square(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const uint8_t* bgra = corner + y * source.pitch + x * sizeof(Bitmap::Pixel);
            // FreeType's colour is already premultiplied, so only the byte order changes; the SVG
            // surface has straight alpha and is converted.
            square.At(x, y) = {bgra[2], bgra[1], bgra[0], bgra[3]};
        }
    }
    return square.Resized(width, height);
}

Bitmap Rasterizer::Svg(const std::string& document, int width, int height) {
    using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
    const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(document.data(), static_cast<int>(document.size())));
    const Surface drawn(stream ? IMG_LoadSizedSVG_RW(stream.get(), width, height) : nullptr);
    const Surface rgba(drawn ? SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    // A failure at any step above passes on as null and ends here.
    if (!rgba) throw std::runtime_error(fmt::format("Cannot draw an SVG: {}", SDL_GetError()));
    return Bitmap::FromStraightAlpha(rgba->w, rgba->h, static_cast<const uint8_t*>(rgba->pixels), rgba->pitch)
        .Resized(width, height);
}

}  // namespace platform
