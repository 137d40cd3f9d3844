// What the typeface relies on: every character of every text, in every language, is in one of the installed fonts.
#include "framework/localization/LanguageDataTable.h"
#include "platform/core/Parse.h"
#include "platform/core/Static.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Paragraph.h"
#include "tools/content/ContentCheck.h"
#include "tools/content/TextSource.h"

namespace tools {

// Walks each row of the localization table in each of the Languages, splits the text into letters
// and looks each one up in the fonts. The search stops at the first letter that no font has, so a
// text gives at most one finding per language.
CONTENT_RULE(EveryTextHasItsGlyphs) {
    auto& fonts = platform::Static<platform::Fonts>();
    for (const auto& [id, row] : check.Table<framework::LanguageDataTable>("Localization").LanguageInfoMap) {
        for (const std::string_view language : Languages) {
            const platform::Paragraph paragraph(row.In(platform::Parse<framework::Language>(language)));
            const auto missing = std::ranges::find_if(paragraph.Letters(), [&](const auto& letter) {
                // A line break needs no glyph, so it passes before the fonts are asked.
                return letter.character != U'\n' && !fonts.Has(letter.character);
            });
            // The arguments are built even when the check holds, so 0 takes the place of a letter
            // that is not there to read.
            check.At(fmt::format("content/texts/{}.txt, text {}", language, id))
                .Require(missing == paragraph.Letters().end(), "no font has the character U+{:04X}",
                         missing == paragraph.Letters().end() ? 0u : static_cast<unsigned>(missing->character));
        }
    }
}

}  // namespace tools
