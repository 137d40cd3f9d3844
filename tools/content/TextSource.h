// Reads the text files (content/texts/<Language>.txt) and merges them into the "Localization" table.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tools {

// The table's columns, which are also the names of the files.
inline constexpr std::array<std::string_view, 10> Languages{
    "English", "French", "Spanish", "Japanese", "ChineseTraditional",
    "German",  "Korean", "Italian", "Russian",  "Portuguese"};

using Texts = std::map<int, std::string>;

// One `id text` a line; "\n" is a line break, "\s" a blank that would be trimmed and "\\" a backslash. Throws an error
// that names the file and the line.
Texts ParseTexts(std::string_view text, std::string_view fileName);

// Every column gets every English id: English stands in where a language has no line.
nlohmann::ordered_json MergeTexts(const std::map<std::string, Texts>& byLanguage);

// What a player of each language would miss: a file or a line that is not there, a blank line, or a line that does not
// keep the placeholders `{N}` and colour tags of its English text (in any order). One line a problem, naming the file
// and the text.
std::vector<std::string> TranslationProblems(const std::map<std::string, Texts>& byLanguage);

}  // namespace tools
