// A text with its colour tags read and its characters measured, ready to be broken into lines of any width.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

// All lengths are in ems, so one paragraph serves every font size.
class Paragraph {
public:
    struct Letter {
        char32_t character;
        float advance;
        std::optional<Color> color;  // inside <color=#RRGGBB>...</color>
    };
    struct Line {
        size_t begin, end;
        float width;
    };
    struct Block {
        std::vector<Line> lines;
        float width = 0;
        bool splitsWord = false;

        float Height() const;
    };

    Paragraph() = default;
    explicit Paragraph(std::string_view text);

    const std::vector<Letter>& Letters() const { return _letters; }
    Block Wrap(float width) const;

    static std::string WithoutTags(std::string_view text);
    // Takes the first character off a UTF-8 text. A byte that begins no whole sequence is taken alone, as U+FFFD.
    static char32_t TakeCharacter(std::string_view& text);

private:
    bool MayBreakBefore(size_t index) const;

    std::vector<Letter> _letters;
};

}  // namespace platform
