// What the native-platform manager needs of a device, and the analytics events that it carries there.
#pragma once

#include <string>

#include "framework/Framework.h"

namespace framework {

enum class YutEventType { CustomEvent, UserOnce, UserSet, UserAdd };

struct YutEvent {
    YutEventType type = YutEventType::CustomEvent;
    // Not sent with user properties.
    std::string eventName;
    // A JSON text.
    std::string eventContent;
};

class INativePlatform {
public:
    virtual ~INativePlatform() = default;

    virtual bool DebugMode() = 0;
    virtual void PreInAppRatting() = 0;
    virtual void GotoMarket() = 0;
    virtual void SendEmail() = 0;
    virtual std::string GetVersion() = 0;
    virtual std::string GetDeviceId() = 0;
    virtual void PopAtt() = 0;
    virtual void Restart() = 0;
    virtual void TrackAdjustEvent(const std::string& eventName) = 0;
    virtual void TrackYutEvent(const YutEvent& yutEvent) = 0;

protected:
    // Writes the event to the game log, as debug builds do.
    static void Echo(const YutEvent& yutEvent);
};

}  // namespace framework
