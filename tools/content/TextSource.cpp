#include "tools/content/TextSource.h"

#include <algorithm>
#include <charconv>
#include <ranges>

#include <fmt/format.h>

#include "platform/core/Parse.h"

namespace tools {
namespace {

using namespace platform;

std::string Unescape(std::string_view text) {
    constexpr std::string_view Codes = "ns\\", Meanings = "\n \\";
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto code = text[i] == '\\' && i + 1 < text.size() ? Codes.find(text[i + 1]) : Codes.npos;
        result += code == Codes.npos ? text[i] : Meanings[code];
        if (code != Codes.npos) ++i;
    }
    return result;
}

}  // namespace

Texts ParseTexts(std::string_view text, std::string_view fileName) {
    Texts texts;
    int number = 0;
    for (const auto part : std::views::split(text, '\n')) {
        ++number;
        const std::string_view line = Trim({part.begin(), part.end()});
        if (line.empty() || line.starts_with('#')) continue;

        int id = 0;
        const char* end = line.data() + line.size();
        const auto [rest, error] = std::from_chars(line.data(), end, id);
        if (error != std::errc{} || rest == end || (*rest != ' ' && *rest != '\t'))
            throw Error("{}:{}: expected an id, a blank and a text", fileName, number);
        if (!texts.emplace(id, Unescape(Trim({rest, end}))).second)
            throw Error("{}:{}: text {} is already defined", fileName, number, id);
    }
    return texts;
}

nlohmann::ordered_json MergeTexts(const std::map<std::string, Texts>& byLanguage) {
    static const Texts none;
    const auto textsOf = [&](std::string_view language) -> const Texts& {
        const auto found = byLanguage.find(std::string(language));
        return found == byLanguage.end() ? none : found->second;
    };
    const Texts& english = textsOf(Languages.front());

    for (const auto& [language, texts] : byLanguage) {
        if (std::ranges::find(Languages, language) == Languages.end())
            throw Error("texts/{}.txt: the languages are {}", language, fmt::join(Languages, ", "));
        for (const int id : std::views::keys(texts))
            if (!english.contains(id)) throw Error("texts/{}.txt: text {} has no English line", language, id);
    }

    auto rows = nlohmann::ordered_json::object();
    for (const auto& [id, englishText] : english) {
        auto& row = rows[std::to_string(id)] = {{"Serial", id}};
        for (const std::string_view language : Languages) {
            const Texts& texts = textsOf(language);
            row[std::string(language)] = texts.contains(id) ? texts.at(id) : englishText;
        }
    }
    return {{"LanguageInfoMap", std::move(rows)}};
}

}  // namespace tools
