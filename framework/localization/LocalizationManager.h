// Turns text ids into texts of the current language: `GetText(LevelText, level)`.
#pragma once

#include "framework/entry/TnFrameworkEntry.h"
#include "framework/localization/LanguageDataTable.h"
#include "framework/util/StringUtil.h"

namespace framework {

class LocalizationManager : public FrameworkModule {
public:
    // Takes the stored language; on the first run, the system's.
    void Init(const LanguageDataTable& table);

    framework::Language Language() const { return _language; }
    // Stored at once. Texts already shown stay as they are.
    void SetLanguage(framework::Language language);

    // Empty for an unknown id. "{0}" is replaced by the first argument, and so on.
    template <class... Args>
    std::string GetText(int textID, const Args&... placeHolder) const {
        return StringUtil::Format(Pattern(textID), placeHolder...);
    }

private:
    std::string_view Pattern(int textID) const;

    const LanguageDataTable* _table = nullptr;
    framework::Language _language = Language::Unspecified;
};

template <class... Args>
std::string GetText(int textID, const Args&... placeHolder) {
    return Entry().Localization().GetText(textID, placeHolder...);
}

}  // namespace framework
