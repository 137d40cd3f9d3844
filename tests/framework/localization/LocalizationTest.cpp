#include "framework/localization/LocalizationManager.h"
#include "platform/storage/Preferences.h"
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
        Preferences::Instance().DeleteAll();
        Application::Env().systemLanguage = locale;
        texts.Init(table);
        EXPECT_EQ(texts.Language(), language) << locale;
    }
    Application::Env().systemLanguage = "fr";
    texts.Init(table);
    EXPECT_EQ(texts.Language(), German);
}

TEST_F(LocalizationTest, TextsAreCompositeFormatsInOneColumn) {
    table.LanguageInfoMap[1] = {.English = "{1} {{{0}}} {2}", .Russian = "Да"};
    texts.Init(table);
    EXPECT_EQ(GetText(1, 12.5f, 5.0f), "5 {12.5} {2}");
    EXPECT_EQ(GetText(2), "");
    texts.SetLanguage(Language::Russian);
    EXPECT_EQ(GetText(1, "surplus"), "Да");
    texts.SetLanguage(Language::Korean);
    EXPECT_EQ(GetText(1), "");
}

}  // namespace
}  // namespace framework
