// The device's services: debug flag, version, rating, store page, mail, restart, attribution and analytics.
// It also starts the log file and reports every logged error to analytics.
#pragma once

#include "framework/bridges/native/INativePlatform.h"
#include "framework/entry/FrameworkModule.h"
#include "platform/core/Log.h"

namespace framework {

class NativePlatformManager : public FrameworkModule {
public:
    bool DebugMode() const { return _nativePlatform->DebugMode(); }
    std::string GetVersion() const { return _nativePlatform->GetVersion(); }
    std::string GetDeviceId() const { return _nativePlatform->GetDeviceId(); }
    void PreInAppRatting() { _nativePlatform->PreInAppRatting(); }
    void GotoMarket() { _nativePlatform->GotoMarket(); }
    void PopAtt() { _nativePlatform->PopAtt(); }
    void Restart() { _nativePlatform->Restart(); }
    void TrackYutEvent(const YutEvent& yutEvent) { _nativePlatform->TrackYutEvent(yutEvent); }

    // With `once`, at most once per installation.
    void TrackAdjustEvent(const std::string& eventName, bool once);
    // Opens a feedback mail to the support address.
    void SendEmail();

private:
    void Awake() override;
    void OnExceptionTrack(LogLevel level, std::string_view condition, std::string_view stackTrace);

    INativePlatform* _nativePlatform = nullptr;
};

}  // namespace framework
