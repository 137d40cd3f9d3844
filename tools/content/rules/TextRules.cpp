// The rules for the texts: every one reads as well in each language as in English.
#include "tools/content/ContentCheck.h"
#include "tools/content/DerivedTables.h"

namespace tools {

CONTENT_RULE(EveryTextIsTranslated) {
    for (std::string& problem : TranslationProblems(ReadTexts(check.Folders()))) check.Report(std::move(problem));
}

}  // namespace tools
