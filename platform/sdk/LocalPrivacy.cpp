#include "platform/sdk/LocalPrivacy.h"

#include "platform/core/Static.h"
#include "platform/sdk/AnalyticsFile.h"
#include "platform/sdk/SdkScript.h"

namespace platform {

// Answers privacy questions from the shared script and journals the consent choices it is told.
LocalPrivacy::LocalPrivacy() {
    Expose("getGeo", [] { return Static<SdkScript>().region; });
    Expose("requestPrivacy", [this] { _requested = true; });
    // Stays 0 until requestPrivacy has been called, whatever the script says.
    Expose("getPrivacyStatus", [this] { return _requested ? Static<SdkScript>().consentStatus : 0; });
    Expose<bool, bool, bool>("adjustDMA", [](bool eea, bool personalization, bool userData) {
        AnalyticsFile::Append(
            "consent", "adjustDMA",
            fmt::format(R"({{"eea":{},"personalization":{},"userData":{}}})", eea, personalization, userData));
    });
}

}  // namespace platform
