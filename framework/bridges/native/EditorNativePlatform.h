// The device for working without an SDK: a debug build that only logs its events. Not chosen at run time.
#pragma once

#include "framework/bridges/native/INativePlatform.h"
#include "platform/scene/Component.h"

namespace framework {

class EditorNativePlatform : public Component, public INativePlatform {
public:
    bool DebugMode() override { return true; }
    void PreInAppRatting() override {}
    void GotoMarket() override {}
    void SendEmail() override {}
    std::string GetVersion() override { return "Development"; }
    std::string GetDeviceId() override { return "none"; }
    void PopAtt() override {}
    void Restart() override {}
    void TrackAdjustEvent(const std::string&) override {}
    void TrackYutEvent(const YutEvent& yutEvent) override { Echo(yutEvent); }
};

}  // namespace framework
