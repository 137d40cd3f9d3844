/*
 * Keeps local notifications in two maps that share one set of ids: Schedule files a notification,
 * and DeliverDue copies it to the displayed map once its time has come. A daily one is then in
 * both maps, which is why Cancel clears both.
 */
#include "platform/sdk/NotificationCenter.h"

#include "platform/core/Clock.h"
#include "platform/core/Error.h"

namespace platform {

int NotificationCenter::Schedule(LocalNotification notification) {
    if (!_channels.contains(notification.channelId))
        throw Error("No notification channel \"{}\"", notification.channelId);
    _scheduled[++_lastId] = std::move(notification);
    return _lastId;
}

void NotificationCenter::Cancel(int id) {
    _scheduled.erase(id);
    _displayed.erase(id);
}

std::vector<LocalNotification> NotificationCenter::DeliverDue() {
    constexpr std::int64_t Day = 24 * 60 * 60;
    const std::int64_t now = Clock::UnixSeconds();

    std::vector<LocalNotification> due;
    for (auto entry = _scheduled.begin(); entry != _scheduled.end();) {
        const int id = entry->first;
        // The iterator moves on first, because the entry it stood on may be erased below.
        LocalNotification& notification = (entry++)->second;
        if (notification.fireTime > now) continue;
        due.push_back(_displayed[id] = notification);
        if (notification.repeatsDaily) {
            // Missed days are skipped, so the new time is always later than now: 200,000 seconds
            // late gives 2 + 1 = 3 days forward.
            notification.fireTime += ((now - notification.fireTime) / Day + 1) * Day;
        } else {
            _scheduled.erase(id);
        }
    }
    return due;
}

}  // namespace platform
