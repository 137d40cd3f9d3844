/*
 * Plays the part of a video ad: the outcome comes from the script if it holds an answer, and
 * otherwise from a sheet shown to the player. Each step is reported as a message to the handler
 * named beforehand.
 */
#include "platform/sdk/LocalAds.h"

#include "platform/core/Log.h"
#include "platform/core/Static.h"
#include "platform/sdk/AnalyticsFile.h"
#include "platform/sdk/SdkScript.h"
#include "platform/sdk/SdkSheet.h"

namespace platform {
namespace {

const std::string PlatformName = "test_video";

}  // namespace

LocalAds::LocalAds() {
    Expose<std::string>("setAdsHandler", [this](const std::string& name) { _handler = name; });
    Expose("getCurrentPlatform", [] { return PlatformName; });
    Expose("hasVideoAds", [] { return Static<SdkScript>().videoReady; });
    // Detached, so the call returns before the player has answered.
    Expose("showVideoAds", [this] { ShowVideo().Detach(); });
    Expose<double>("purchaseARO",
                   [](double revenue) { AnalyticsFile::Append("revenue", "", fmt::to_string(revenue)); });
    Expose("AgreePrivacy", [] { AnalyticsFile::Append("consent", "AgreePrivacy"); });
}

// Whatever happens, the last word is "AdsCollapsed": the game keeps its request pending until it hears something.
Task<> LocalAds::ShowVideo() {
    SdkScript& script = Static<SdkScript>();
    if (script.videoReady) {
        Report("AdsShow");
        const auto scripted = SdkScript::TakeNext(script.videos);
        // A scripted answer skips the sheet. A rewarded video reports AdsShow, AdsRewarded,
        // AdsCollapsed; a refused one leaves out the middle, and without a ready video just the
        // last is sent.
        if (scripted ? scripted == VideoAnswer::Reward : co_await SdkSheet::Ask("Sdk/TestVideo")) Report("AdsRewarded");
    }
    Report("AdsCollapsed");
}

void LocalAds::Report(std::string_view event) const {
    Bridge::SendMessage(
        _handler, "_OnHandleAdsResult",
        fmt::format(R"({{"data":{{"adType":"video","adEvent":"{}","adPlatform":"{}"}}}})", event, PlatformName));
}

}  // namespace platform
