// Local notifications: one-shot ones some seconds ahead, a daily one, and cancelling.
#pragma once

#include <string>

namespace framework {

// The text id given to the schedule operations is the caller's own name for a notification; the platform numbers them.
class Notification {
public:
    // Seconds: a shorter wait is not worth a notification.
    static constexpr int Threshold = 60;

    static void RegisterNotificationChannel(const std::string& channelId, const std::string& channelName,
                                            const std::string& channelDesc);

    // Gives the platform's id, or -1 when `elapsedTime` is below the threshold.
    static int ScheduleNotification(const std::string& id, const std::string& title, const std::string& content,
                                    int badgeCount, int elapsedTime, const std::string& channelId);
    // Every day at that local time.
    static void ScheduleCalendarNotification(const std::string& id, const std::string& title,
                                             const std::string& content, int hour, int minute, int badgeCount,
                                             const std::string& channelId);

    static void CancelAllNotifications();
    static void CancelDeliveredNotifications();
    static void CancelNotification(int id);
    // This platform knows notifications by number only.
    static void CancelNotification(const std::string& /*id*/) {}
};

}  // namespace framework
