// The device's local notifications: a schedule that lasts as long as the process. Reach it as
// Static<NotificationCenter>(). While the game is minimised the host asks for what is due and shows it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/OrderedMap.h"

namespace platform {

struct NotificationChannel {
    std::string name;
    std::string description;
    int importance = 3;
    bool canBypassDnd = false;
    bool canShowBadge = true;
    bool enableLights = false;
    bool enableVibration = false;
    int lockScreenVisibility = 0;
};

struct LocalNotification {
    std::string channelId;
    std::string title;
    std::string text;
    int badgeNumber = 0;
    std::string smallIcon;
    std::string largeIcon;
    std::int64_t fireTime = 0;
    bool repeatsDaily = false;
};

class NotificationCenter {
public:
    void RegisterChannel(const std::string& id, NotificationChannel channel) { _channels[id] = std::move(channel); }

    // Gives the notification's id. Throws for a channel that is not registered.
    int Schedule(LocalNotification notification);
    void Cancel(int id);
    void CancelAllScheduled() { _scheduled.clear(); }
    void CancelAllDisplayed() { _displayed.clear(); }

    const OrderedMap<int, LocalNotification>& Scheduled() const { return _scheduled; }
    const OrderedMap<int, LocalNotification>& Displayed() const { return _displayed; }

    // Moves what has fallen due to the displayed ones and returns it. A daily one stays scheduled for its next day.
    std::vector<LocalNotification> DeliverDue();

private:
    OrderedMap<std::string, NotificationChannel> _channels;
    OrderedMap<int, LocalNotification> _scheduled;
    OrderedMap<int, LocalNotification> _displayed;
    int _lastId = 0;
};

}  // namespace platform
