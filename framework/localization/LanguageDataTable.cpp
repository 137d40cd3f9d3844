#include "framework/localization/LanguageDataTable.h"

namespace framework {

const std::string& LanguageInfo::In(Language language) const {
    // In the order of the enumeration.
    const std::string* columns[] = {&English, &English, &French,  &Spanish, &Japanese,  &ChineseTraditional,
                                    &German,  &Korean,  &Italian, &Russian, &Portuguese};
    const auto column = static_cast<std::size_t>(language);
    return column < std::size(columns) ? *columns[column] : English;
}

}  // namespace framework
