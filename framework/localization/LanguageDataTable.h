// The table "Localization": every text that the player sees, by id, in ten languages.
#pragma once

#include <cstdint>
#include <string>

#include "framework/tables/IDataTable.h"

namespace framework {

// The values are stored.
enum class Language : std::uint8_t {
    Unspecified,
    English,
    French,
    Spanish,
    Japanese,
    ChineseTraditional,
    German,
    Korean,
    Italian,
    Russian,
    Portuguese
};
DESCRIBE_ENUM(Language, Unspecified, English, French, Spanish, Japanese, ChineseTraditional, German, Korean, Italian,
              Russian, Portuguese)

struct LanguageInfo {
    int Serial = 0;
    std::string English, French, Spanish, Japanese, ChineseTraditional, German, Korean, Italian, Russian, Portuguese;
    DESCRIBE(LanguageInfo, (), Serial, English, French, Spanish, Japanese, ChineseTraditional, German, Korean, Italian,
             Russian, Portuguese)

    const std::string& In(Language language) const;
};

struct LanguageDataTable : DataTable<LanguageInfo> {
    OrderedMap<int, LanguageInfo> LanguageInfoMap;
    DESCRIBE(LanguageDataTable, (), LanguageInfoMap)
};

}  // namespace framework
