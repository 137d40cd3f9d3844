/*
 * Reads lines of an id and a text into a map, and then either merges the maps of all languages
 * into one row per text or lists where translations fall short. English, the first of the
 * languages, is the measure for both: its ids decide which rows exist, and its markup what a
 * translation must keep. Merging throws for an unknown language or an id that English lacks, but
 * fills a missing translation silently, so that gap shows only in the list of problems.
 */
#include "tools/content/TextSource.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <ranges>
#include <regex>

#include <fmt/format.h>

#include "platform/core/Parse.h"

namespace tools {
namespace {

using namespace platform;

std::string Unescape(std::string_view text) {
    // The two strings pair up by position. An unknown code, or a backslash at the very end, is
    // kept as written.
    constexpr std::string_view Codes = "ns\\", Meanings = "\n \\";
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto code = text[i] == '\\' && i + 1 < text.size() ? Codes.find(text[i + 1]) : Codes.npos;
        result += code == Codes.npos ? text[i] : Meanings[code];
        // Skipping the code's letter keeps an escaped backslash from starting another escape: two
        // backslashes and an n give one backslash and an n, not a line break.
        if (code != Codes.npos) ++i;
    }
    return result;
}

const Texts& TextsOf(const std::map<std::string, Texts>& byLanguage, std::string_view language) {
    // Static, because the caller gets a reference that must outlive this call.
    static const Texts none;
    const auto found = byLanguage.find(std::string(language));
    return found == byLanguage.end() ? none : found->second;
}

// The placeholders and colour tags, sorted: a translation may need them in another order.
std::vector<std::string> MarkupOf(const std::string& text) {
    // Only six-digit colours match; a tag in another form is not compared. Repeats are kept, so a
    // placeholder that English uses twice must also appear twice in the translation.
    static const std::regex markup(R"(\{\d+\}|</?color(?:=#[0-9A-Fa-f]{6})?>)");
    std::vector<std::string> found{std::sregex_token_iterator(text.begin(), text.end(), markup), {}};
    std::ranges::sort(found);
    return found;
}

std::string Describe(const std::vector<std::string>& markup) {
    return markup.empty() ? "none" : fmt::format("{}", fmt::join(markup, " "));
}

// What is wrong with the translation of `english` in `texts`, if anything.
std::optional<std::string> TranslationProblem(const Texts& texts, int id, const std::string& english) {
    const auto found = texts.find(id);
    if (found == texts.end()) return "has no line";
    // The text is already unescaped here, so a line that holds nothing but "\s" counts as blank.
    if (Trim(found->second).empty()) return "is blank";
    const auto expected = MarkupOf(english), markup = MarkupOf(found->second);
    if (markup != expected) return fmt::format("has {} where English has {}", Describe(markup), Describe(expected));
    return std::nullopt;
}

}  // namespace

Texts ParseTexts(std::string_view text, std::string_view fileName) {
    Texts texts;
    int number = 0;
    for (const auto part : std::views::split(text, '\n')) {
        // Counted before blank lines and comments are skipped, so that the number in an error is
        // the one an editor shows.
        ++number;
        const std::string_view line = Trim({part.begin(), part.end()});
        if (line.empty() || line.starts_with('#')) continue;

        int id = 0;
        const char* end = line.data() + line.size();
        const auto [rest, error] = std::from_chars(line.data(), end, id);
        // "12 Hello" passes, while "12" and "12abc" do not. As the line is trimmed, an id with a
        // blank after it also has some text.
        if (error != std::errc{} || rest == end || (*rest != ' ' && *rest != '\t'))
            throw Error("{}:{}: expected an id, a blank and a text", fileName, number);
        // Trimming comes before unescaping, or a "\s" at either end would be lost. emplace leaves
        // an existing text alone and tells of the duplicate.
        if (!texts.emplace(id, Unescape(Trim({rest, end}))).second)
            throw Error("{}:{}: text {} is already defined", fileName, number, id);
    }
    return texts;
}

nlohmann::ordered_json MergeTexts(const std::map<std::string, Texts>& byLanguage) {
    const auto textsOf = [&](std::string_view language) -> const Texts& { return TextsOf(byLanguage, language); };
    const Texts& english = textsOf(Languages.front());

    for (const auto& [language, texts] : byLanguage) {
        if (std::ranges::find(Languages, language) == Languages.end())
            throw Error("texts/{}.txt: the languages are {}", language, fmt::join(Languages, ", "));
        // Rows are made from the English ids alone, so such a text would vanish from the table
        // without a word.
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

std::vector<std::string> TranslationProblems(const std::map<std::string, Texts>& byLanguage) {
    const Texts& english = TextsOf(byLanguage, Languages.front());
    std::vector<std::string> problems;
    for (const std::string_view language : Languages | std::views::drop(1)) {
        const std::string file = fmt::format("content/texts/{}.txt", language);
        if (!byLanguage.contains(std::string(language))) {
            problems.push_back(fmt::format("{}: there is no such file", file));
            // A missing file is one problem, not one for each English text.
            continue;
        }
        const Texts& texts = TextsOf(byLanguage, language);
        for (const auto& [id, englishText] : english) {
            const auto problem = TranslationProblem(texts, id, englishText);
            if (problem) problems.push_back(fmt::format("{}, text {}: {}", file, id, *problem));
        }
    }
    return problems;
}

}  // namespace tools
