// The game's typeface with its fall-backs: measures characters cheaply, and rasterises them only when asked.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/ui/Rect.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace platform {

class Texture;

struct GlyphImage {
    std::shared_ptr<Texture> texture;  // none for a blank
    Rect bounds;                       // in ems, from the pen on the baseline
    bool colored = false;              // an emoji, which the text's colour must not tint
};

// The regional forms in which Chinese characters are drawn: the same character is written a little differently in
// Japan, in Taiwan and in Korea, and readers notice.
enum class HanForms : uint8_t { Japanese, TraditionalChinese, Korean };

class Fonts {
public:
    static constexpr float LineHeight = 1.22f;  // in ems
    static constexpr float Baseline = 0.96f;    // below the top of a line, such that capitals look centred in it

    Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    // Whether any of the faces can show the character.
    bool Has(char32_t character) { return Find(character).index != 0; }
    // In ems.
    float Advance(char32_t character) { return Find(character).advance; }
    // The character at `pixels` to the em; with an `outline` (in pixels), its silhouette grown by that much.
    const GlyphImage& Rasterize(char32_t character, int pixels, int outline = 0);

    // For the language of the texts. Glyphs already drawn stay valid.
    void SetHanForms(HanForms forms) { _hanForms = forms; }
    HanForms GetHanForms() const { return _hanForms; }

private:
    struct Glyph {
        FT_FaceRec_* face = nullptr;
        uint32_t index = 0;
        float advance = 0;
    };

    const Glyph& Find(char32_t character);
    FT_FaceRec_* Face(size_t rank);
    uint64_t Key(char32_t character) const;
    GlyphImage RasterizeOutlines(const Glyph& glyph, int pixels, int outline);

    FT_LibraryRec_* _library = nullptr;
    std::vector<FT_FaceRec_*> _faces;         // opened in order, as far as a character has needed
    std::array<FT_FaceRec_*, 3> _hanFaces{};  // by HanForms, opened when first needed
    HanForms _hanForms = HanForms::Japanese;
    std::unordered_map<uint64_t, Glyph> _glyphs;
    std::unordered_map<uint64_t, GlyphImage> _images;
};

}  // namespace platform
