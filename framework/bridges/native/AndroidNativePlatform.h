// Device services through the SDK's helper object.
#pragma once

#include "framework/bridges/native/INativePlatform.h"
#include "platform/scene/Component.h"
#include "platform/sdk/Bridge.h"

namespace framework {

// Passes the calls on to the SDK's helper by method name. The names are plain strings that the
// compiler cannot check, so a rename has to be made on both sides.
class AndroidNativePlatform : public Component, public INativePlatform {
public:
    static constexpr const char* JAVA_ADS_NAME = "com.torvane.library.Helper";

    bool DebugMode() override { return _healper->Call<bool>("isDebug"); }
    void PreInAppRatting() override { _healper->Call("preInAppRatting"); }
    void GotoMarket() override { _healper->Call("intentToMarket"); }
    void SendEmail() override { _healper->Call("sendEmail"); }
    std::string GetVersion() override { return _healper->Call<std::string>("getVersionName"); }
    std::string GetDeviceId() override { return _healper->Call<std::string>("getDeviceId"); }
    // Does nothing on this platform.
    void PopAtt() override {}
    void Restart() override { _healper->Call("doRestart"); }
    void TrackAdjustEvent(const std::string& eventName) override { _healper->Call("adjustTrack", eventName); }

    void TrackYutEvent(const YutEvent& yutEvent) override {
        const std::string& content = yutEvent.eventContent;
        // Just a custom event has a name to send; the three user-property calls take the JSON
        // content alone. A new event type needs a case here, or it is not sent.
        switch (yutEvent.type) {
            case YutEventType::CustomEvent: _healper->Call("trackYutEvent", yutEvent.eventName, content); break;
            case YutEventType::UserOnce: _healper->Call("trackYutUserSetOnceEvent", content); break;
            case YutEventType::UserSet: _healper->Call("trackYutUserSetEvent", content); break;
            case YutEventType::UserAdd: _healper->Call("trackYutUserSetAddEvent", content); break;
        }
        // Echoed after sending, and the debug flag is asked of the helper for each event.
        if (DebugMode()) Echo(yutEvent);
    }

private:
    Ref<BridgeObject> _healper = Bridge::Instance(JAVA_ADS_NAME);
};

}  // namespace framework
