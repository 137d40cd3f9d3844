/*
 * Hands local notifications to the one shared notification centre. Both ways of scheduling work
 * out a first time in Unix seconds and meet in Schedule; neither uses the text id. Only the
 * one-shot form returns the platform's number, which CancelNotification needs, so a daily one
 * leaves the caller nothing to cancel it by singly.
 */
#include "framework/bridges/Notification.h"

#include "framework/Framework.h"
#include "platform/core/Clock.h"
#include "platform/core/Static.h"
#include "platform/sdk/NotificationCenter.h"

namespace framework {
namespace {

NotificationCenter& Center() { return Static<NotificationCenter>(); }

int Schedule(const std::string& title, const std::string& content, int badgeCount, const std::string& channelId,
             std::int64_t fireTime, bool repeatsDaily) {
    // Filled by position, so the order here must follow the fields of the centre's type.
    return Center().Schedule(
        {channelId, title, content, badgeCount, "icon_small", "icon_large", fireTime, repeatsDaily});
}

}  // namespace

void Notification::RegisterNotificationChannel(const std::string& channelId, const std::string& channelName,
                                               const std::string& channelDesc) {
    constexpr int High = 4, Public = 1;
    Center().RegisterChannel(channelId, {.name = channelName,
                                         .description = channelDesc,
                                         .importance = High,
                                         .canBypassDnd = true,
                                         .enableVibration = true,
                                         .lockScreenVisibility = Public});
}

int Notification::ScheduleNotification(const std::string&, const std::string& title, const std::string& content,
                                       int badgeCount, int elapsedTime, const std::string& channelId) {
    // A wait of 59 seconds gives -1, one of 60 is scheduled.
    if (elapsedTime < Threshold) return -1;
    return Schedule(title, content, badgeCount, channelId, Clock::UnixSeconds() + elapsedTime, false);
}

void Notification::ScheduleCalendarNotification(const std::string&, const std::string& title,
                                                const std::string& content, int hour, int minute, int badgeCount,
                                                const std::string& channelId) {
    const LocalTime now = Clock::Now();
    LocalTime first{now.year, now.month, now.day, hour, minute};
    // Asked for 8:00 at 20:30, today's time has passed and the first one falls tomorrow; asked for
    // 21:00, it stays today. On the last day of a month the day runs past the end, which relies on
    // ToUnix to carry it over.
    if (Clock::ToUnix(first) < Clock::UnixSeconds()) ++first.day;
    Schedule(title, content, badgeCount, channelId, Clock::ToUnix(first), true);
}

void Notification::CancelAllNotifications() {
    // Shown and still waiting notifications are cleared separately, so both calls are needed.
    Center().CancelAllDisplayed();
    Center().CancelAllScheduled();
}

void Notification::CancelDeliveredNotifications() { Center().CancelAllDisplayed(); }

void Notification::CancelNotification(int id) { Center().Cancel(id); }

}  // namespace framework
