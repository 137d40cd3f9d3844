/*
 * Checks how the localization manager picks a language, looks up and formats texts, and tells the
 * fonts which forms of Chinese characters to draw. Init takes the table and settles the language
 * from the stored choice or, without one, from the system.
 */
#include "framework/localization/LocalizationManager.h"
#include "platform/core/Static.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Fonts.h"
#include "tests/support/PlatformTest.h"

namespace framework {
namespace {

class LocalizationTest : public PlatformTest {
protected:
    LanguageDataTable table;
    LocalizationManager& texts = Entry().Localization();
};

TEST_F(LocalizationTest, TheSystemChoosesTheLanguageOnTheFirstRunOnly) {
    using enum Language;
    const std::pair<const char*, Language> cases[] = {
        {"zh_CN", ChineseTraditional}, {"zh", English}, {"nl", English}, {"fry", English},
        {"pt_BR", Portuguese},         {"de", German}};
    for (const auto& [locale, language] : cases) {
        // Forgets the stored choice, so each round counts as a first run.
        Preferences::Instance().DeleteAll();
        Application::Env().systemLanguage = locale;
        texts.Init(table);
        EXPECT_EQ(texts.Language(), language) << locale;
    }
    // Nothing is deleted this time, so German from the last round outweighs the new system
    // language.
    Application::Env().systemLanguage = "fr";
    texts.Init(table);
    EXPECT_EQ(texts.Language(), German);
}

TEST_F(LocalizationTest, TextsAreCompositeFormatsInOneColumn) {
    // Doubled braces stand for single ones. With 12.5 and 5 as arguments, {1} gives 5, {{{0}}}
    // gives {12.5}, and {2} has no argument and stays as it is.
    table.LanguageInfoMap[1] = {.English = "{1} {{{0}}} {2}", .Russian = "Да"};
    texts.Init(table);
    EXPECT_EQ(GetText(1, 12.5f, 5.0f), "5 {12.5} {2}");
    EXPECT_EQ(GetText(2), "");
    texts.SetLanguage(Language::Russian);
    EXPECT_EQ(GetText(1, "surplus"), "Да");
    texts.SetLanguage(Language::Korean);
    // The Korean column of this row is empty, and no other language fills in.
    EXPECT_EQ(GetText(1), "");
}

TEST_F(LocalizationTest, ChineseCharactersAreDrawnAsTheLanguageWritesThem) {
    using enum Language;
    const std::pair<Language, HanForms> cases[] = {{ChineseTraditional, HanForms::TraditionalChinese},
                                                   {Korean, HanForms::Korean},
                                                   {Japanese, HanForms::Japanese},
                                                   {Russian, HanForms::Japanese}};
    for (const auto& [language, forms] : cases) {
        texts.SetLanguage(language);
        EXPECT_EQ(Static<Fonts>().GetHanForms(), forms) << static_cast<int>(language);
    }
    texts.SetLanguage(ChineseTraditional);
    // Changes the fonts behind the manager's back. Init has to set them again although the
    // language is still the same.
    Static<Fonts>().SetHanForms(HanForms::Japanese);
    texts.Init(table);
    EXPECT_EQ(Static<Fonts>().GetHanForms(), HanForms::TraditionalChinese);
}

}  // namespace
}  // namespace framework
