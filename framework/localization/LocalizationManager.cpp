#include "framework/localization/LocalizationManager.h"

#include "platform/core/Application.h"
#include "platform/core/Static.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Fonts.h"

namespace framework {
namespace {

constexpr std::string_view LanguageKey = "TnFrameworkLanguage";

Language OfSystem(std::string_view locale) {
    using enum Language;
    // Chinese counts only with a region or script: without one it is neither simplified nor traditional.
    constexpr std::pair<std::string_view, Language> Prefixes[] = {
        {"fr_", French},     {"de_", German},  {"it_", Italian}, {"ja_", Japanese},          {"ko_", Korean},
        {"pt_", Portuguese}, {"ru_", Russian}, {"es_", Spanish}, {"zh_", ChineseTraditional}};
    const std::string code = locale == "zh" ? "" : std::string(locale) + '_';
    for (const auto& [prefix, language] : Prefixes) {
        if (code.starts_with(prefix)) return language;
    }
    return English;
}

// Chinese characters in the forms that the language's readers know; the Japanese ones serve all other languages.
HanForms HanFormsOf(Language language) {
    using enum HanForms;
    return language == Language::ChineseTraditional ? TraditionalChinese
           : language == Language::Korean           ? Korean
                                                    : Japanese;
}

}  // namespace

void LocalizationManager::Init(const LanguageDataTable& table) {
    _table = &table;
    _language = static_cast<framework::Language>(Preferences::Instance().GetInt(LanguageKey));
    if (_language == Language::Unspecified) SetLanguage(OfSystem(Application::Env().systemLanguage));
    Static<Fonts>().SetHanForms(HanFormsOf(_language));
}

void LocalizationManager::SetLanguage(framework::Language language) {
    _language = language;
    Static<Fonts>().SetHanForms(HanFormsOf(language));
    Preferences::Instance().SetInt(LanguageKey, static_cast<int>(language));
    Preferences::Instance().Flush();
}

std::string_view LocalizationManager::Pattern(int textID) const {
    const LanguageInfo* row = _table ? _table->LanguageInfoMap.Find(textID) : nullptr;
    return row ? row->In(_language) : std::string_view();
}

}  // namespace framework
