/*
 * Gives the SDK this node's name in Awake, then turns its ad result messages into video events for
 * the callback.
 */
#include "framework/bridges/ads/AdsAndroidHandler.h"

#include "framework/bridges/SdkMessage.h"
#include "platform/scene/SceneObject.h"

namespace framework {

void AdsAndroidHandler::Awake() { _ads->Call("setAdsHandler", Node().Name()); }

void AdsAndroidHandler::OnMessage(const std::string& name, const std::string& payload) {
    constexpr std::pair<std::string_view, VideoEvent> Events[] = {
        {"AdsShow", VideoEvent::AdsShow},
        {"AdsRewarded", VideoEvent::AdsComplete},
        {"AdsClicked", VideoEvent::AdsClicked},
        {"AdsCollapsed", VideoEvent::AdsFailed},
    };
    if (name != "_OnHandleAdsResult") return;

    const JsonReader data = RequiredMember(JsonReader::Parse(payload), "data");
    // Only checks presence: a message without this member throws before any event is passed on.
    RequiredMember(data, "adType");
    const std::string event = MemberText(data, "adEvent"), platform = MemberText(data, "adPlatform");
    // An event text not in the table is dropped without a callback.
    for (const auto& [text, kind] : Events) {
        if (text == event) _eventCallback(kind, platform);
    }
}

}  // namespace framework
