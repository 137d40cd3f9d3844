/*
 * Answers questions about the build and the installation from the application's own data, and
 * turns tracking calls into journal records. Everything is set up in the constructor, and the
 * object keeps no state of its own.
 */
#include "platform/sdk/LocalHelper.h"

#include "platform/core/Application.h"
#include "platform/sdk/AnalyticsFile.h"
#include "platform/storage/Crypto.h"

namespace platform {

LocalHelper::LocalHelper() {
    using std::string;

    Expose("isDebug", [] { return Application::Env().debug; });
    Expose("getVersionName", [] { return Application::Version(); });
    // An installation is its data folder; nothing about the machine is asked.
    Expose("getDeviceId", [] { return Md5Hex(Application::Env().dataFolder.string()); });
    Expose("doRestart", [] { Application::RequestRestart(); });
    Expose("intentToMarket", [] { Application::OpenURL(Application::Setting("storePage")); });
    Expose("sendEmail", [] { Application::OpenURL("mailto:" + Application::Setting("supportAddress")); });
    // A store may decline to show its rating prompt, and this one always does.
    Expose("preInAppRatting", [] { AnalyticsFile::Append("rating", "preInAppRatting"); });

    // Has no content, so the record carries null there.
    Expose<string>("adjustTrack", [](const string& name) { AnalyticsFile::Append("attribution", name); });
    // The content must be a JSON text, as the journal takes it over unquoted.
    Expose<string, string>("trackYutEvent", [](const string& name, const string& content) {
        AnalyticsFile::Append("event", name, content);
    });
    // The three calls differ just in the kind they record. Each closure copies the pointer to a
    // string literal, so it stays valid after the loop.
    for (const auto& [method, kind] : {std::pair{"trackYutUserSetOnceEvent", "user_once"},
                                       {"trackYutUserSetEvent", "user_set"},
                                       {"trackYutUserSetAddEvent", "user_add"}}) {
        Expose<string>(method, [kind](const string& content) { AnalyticsFile::Append(kind, "", content); });
    }
}

}  // namespace platform
