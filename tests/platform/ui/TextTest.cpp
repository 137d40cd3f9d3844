/*
 * Checks text from its characters to the drawn vertices: where lines break, how colour tags are
 * read, which glyphs exist and whether long text fits its rectangle. Paragraphs are tested on
 * their own, glyphs through the shared fonts, and fitting through a canvas that is really drawn.
 */
#include "platform/assets/Texture.h"
#include "platform/core/Static.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Text.h"
#include "tests/support/CanvasTest.h"

namespace platform {
namespace {

using TextTest = CanvasTest;

TEST_F(TextTest, LinesBreakWhereTheScriptAllows) {
    struct Case {
        const char* text;
        float ems;
        std::vector<size_t> lineStarts;
    };
    // Starts count letters, with spaces and line breaks included. Japanese may break between
    // characters, but a line must not begin with "。", so the character before it moves down as
    // well and the line starts at 3 instead of 4. Korean breaks at its spaces, and empty text has
    // no lines.
    const Case cases[] = {
        {"wash the dog", 4.6f, {0, 9}}, {"a\n\nb", 9, {0, 2, 3}},     {"犬を洗います", 4, {0, 4}},
        {"犬を洗う。猫", 4, {0, 3}},    {"강아지 목욕탕", 5, {0, 4}}, {"", 5, {}},
    };
    for (const auto& [text, ems, lineStarts] : cases) {
        std::vector<size_t> starts;
        for (const auto& line : Paragraph(text).Wrap(ems).lines) starts.push_back(line.begin);
        EXPECT_EQ(starts, lineStarts) << text;
    }
}

TEST_F(TextTest, ColourTagsColourAndMalformedTextIsHarmless) {
    const Paragraph tagged("a<color=#FF0000>b</color>c");
    ASSERT_EQ(tagged.Letters().size(), 3u);
    EXPECT_EQ(tagged.Letters()[1].color, Color::Rgb(0xFF0000));
    EXPECT_FALSE(tagged.Letters()[2].color);
    // The two complete tags vanish although one closes nothing and the other names no colour. The
    // invalid byte counts as one letter, and the unfinished tag stays as 7 letters of text.
    EXPECT_EQ(Paragraph("</color><color=nonsense>\xFF<color=").Letters().size(), 8u);
}

TEST_F(TextTest, EveryScriptHasItsGlyphs) {
    for (const char32_t character : std::u32string_view(U"AßçЖ犬のペ강寵💎★✓"))
        EXPECT_TRUE(Static<Fonts>().Has(character) && Static<Fonts>().Rasterize(character, 30).texture) << +character;
}

TEST_F(TextTest, ChineseCharactersTakeTheFormsOfTheirReaders) {
    Fonts& fonts = Static<Fonts>();
    const auto pixels = [&](char32_t character, HanForms forms) {
        // The fonts are shared and keep the last setting, so every call chooses its own forms.
        // Asking for Japanese again later shows that no glyph of the other forms is reused.
        fonts.SetHanForms(forms);
        return std::get<Texture::Pixels>(fonts.Rasterize(character, 40).texture->GetRecipe()).rgba;
    };
    const auto japaneseBone = pixels(U'骨', HanForms::Japanese);
    EXPECT_NE(pixels(U'骨', HanForms::TraditionalChinese), japaneseBone);
    EXPECT_EQ(pixels(U'骨', HanForms::Japanese), japaneseBone);
    EXPECT_EQ(pixels(U'A', HanForms::TraditionalChinese), pixels(U'A', HanForms::Japanese));
    EXPECT_EQ(pixels(U'강', HanForms::Korean), pixels(U'강', HanForms::Japanese));
}

TEST_F(TextTest, LongTextShrinksIntoItsRectangle) {
    Show(R"(<Text name="label" size="300 100" fontSize="48"/>)");
    for (const char* text :
         {"Geschwindigkeitsbegrenzung", "Улучшите салон до третьего уровня", "サロンをレベル3にアップグレードしよう"}) {
        Find<Text>("label")->SetText(text);
        DrawList list;
        Canvas::Draw(nullptr, list);
        // An empty list would pass the check below without proving anything.
        ASSERT_FALSE(list.vertices.empty());
        // Negative insets widen the rectangle by 6 on each side, as a tolerance for the glyph
        // quads.
        const Rect room = Insets{Vector2(-6), Vector2(-6)}.Inside(RectOf("label"));
        EXPECT_TRUE(std::ranges::all_of(list.vertices, [&](auto& vertex) { return room.Contains(vertex.position); }))
            << text;
    }
}

}  // namespace
}  // namespace platform
