/*
 * Turns tagged UTF-8 text into measured letters, then breaks them into lines. The constructor does
 * the costly part once, reading tags and asking Fonts for advances; Wrap works on the stored
 * letters alone and can be repeated for other widths. Lines are index ranges into those letters,
 * so they hold only for the paragraph that made them.
 */
#include "platform/ui/Paragraph.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "platform/core/Parse.h"
#include "platform/core/Static.h"
#include "platform/ui/Fonts.h"

namespace platform {
namespace {

constexpr std::string_view OpenTag = "<color=", CloseTag = "</color>";
constexpr std::u32string_view NeverFirst =
    U"、。，．・：；？！ー）」』】〉》…ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.!?:;)%";
constexpr std::u32string_view NeverLast = U"（「『【〈《(";
constexpr char32_t Replacement = 0xFFFD;
constexpr float Tolerance = 1e-3f;  // a text given exactly its preferred width must not wrap

// Chinese and Japanese break between any two characters; Korean, like Latin, between words.
bool BreaksAnywhere(char32_t c) { return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF); }
bool IsInvisible(char32_t c) { return c == U'\r' || c == 0x200D || c == 0xFE0F; }

// The length of the colour tag that the text starts with, or 0.
size_t TagLength(std::string_view text) {
    if (text.starts_with(CloseTag)) return CloseTag.size();
    // An opening tag without its '>' has length 0 and is shown as ordinary text.
    const size_t end = text.starts_with(OpenTag) ? text.find('>') : std::string_view::npos;
    return end == std::string_view::npos ? 0 : end + 1;
}

// A text that reaches a label may be anything, so a bad colour is no colour.
std::optional<Color> TagColor(std::string_view text) {
    try {
        return Parse<Color>(text);
    } catch (const Error&) {
        return std::nullopt;
    }
}

}  // namespace

char32_t Paragraph::TakeCharacter(std::string_view& text) {
    FcChar32 character = 0;
    const int length =
        FcUtf8ToUcs4(reinterpret_cast<const FcChar8*>(text.data()), &character, static_cast<int>(text.size()));
    // Takes at least one byte even when decoding fails, so loops over a text come to an end.
    text.remove_prefix(static_cast<size_t>(std::max(length, 1)));
    return length > 0 ? character : Replacement;
}

Paragraph::Paragraph(std::string_view text) {
    Fonts& fonts = Static<Fonts>();
    // A stack of nested colours. The bottom entry, no colour, is never popped, so surplus closing
    // tags do nothing. A bad colour is pushed too, to keep its closing tag from ending the colour
    // around it.
    std::vector<std::optional<Color>> colors{std::nullopt};
    while (!text.empty()) {
        if (const size_t length = TagLength(text)) {
            if (text.starts_with(OpenTag))
                colors.push_back(TagColor(text.substr(OpenTag.size(), length - OpenTag.size() - 1)));
            else if (colors.size() > 1)
                colors.pop_back();
            text.remove_prefix(length);
        } else if (const char32_t character = TakeCharacter(text); !IsInvisible(character)) {
            _letters.push_back({character, character == U'\n' ? 0 : fonts.Advance(character), colors.back()});
        }
    }
}

std::string Paragraph::WithoutTags(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const size_t length = TagLength(text);
        // Copying byte by byte is enough: '<' never occurs inside a multi-byte UTF-8 sequence.
        if (length == 0) plain += text.front();
        text.remove_prefix(std::max<size_t>(length, 1));
    }
    return plain;
}

// Needs an index of at least 1. The forbidden line starts and ends are tested first and overrule
// the rest. "well-known" may break after its hyphen, "a -5" not after the minus.
bool Paragraph::MayBreakBefore(size_t index) const {
    const char32_t before = _letters[index - 1].character, after = _letters[index].character;
    if (NeverFirst.find(after) != NeverFirst.npos || NeverLast.find(before) != NeverLast.npos) return false;
    if (before == U'-') return index > 1 && _letters[index - 2].character != U' ';  // a hyphen, not a minus
    return before == U' ' || BreaksAnywhere(before) || BreaksAnywhere(after);
}

Paragraph::Block Paragraph::Wrap(float width) const {
    Block block;
    for (size_t begin = 0; begin < _letters.size();) {
        std::optional<Line> atLastBreak;
        Line line{begin, begin, 0};  // its width leaves out trailing spaces
        for (float pen = 0; line.end < _letters.size(); ++line.end) {
            const Letter& letter = _letters[line.end];
            if (letter.character == U'\n') break;
            pen += letter.advance;
            if (letter.character == U' ') continue;
            // Noted before the overflow test, so the letter that overflows can itself begin the
            // next line. With advances of 0.5 and width 1.6, "ab cd" overflows at 'c' (2.0) and
            // goes back to "ab ", whose width is 1.0.
            if (line.end > begin && MayBreakBefore(line.end)) atLastBreak = line;
            // The first letter is accepted however narrow the width, so each line moves forward.
            if (line.end > begin && pen > width + Tolerance) {
                // With no break to return to, the line ends inside the word, just before this
                // letter.
                block.splitsWord |= !atLastBreak;
                line = atLastBreak.value_or(line);
                break;
            }
            line.width = pen;
        }
        block.lines.push_back(line);
        block.width = std::max(block.width, line.width);
        // Skips the newline that ended the line. One at the very end of the text therefore adds no
        // empty line, and an empty text has no lines at all.
        begin = line.end + (line.end < _letters.size() && _letters[line.end].character == U'\n');
    }
    return block;
}

float Paragraph::Block::Height() const { return static_cast<float>(lines.size()) * Fonts::LineHeight; }

}  // namespace platform
