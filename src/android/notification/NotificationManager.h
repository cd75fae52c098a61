#pragma once

#include "android/notification/Notification.h"
#include "device/Extension.h"

namespace quimbo {

/// Shows, schedules and withdraws notifications. It does nothing before `initialize`.
class NotificationManager {
public:
    static constexpr const char* NS_NONE = "NS_NONE";
    static constexpr const char* NS_BIGPICTURE = "NS_BIGPICTURE";
    static constexpr const char* NS_BIGTEXT = "NS_BIGTEXT";
    static constexpr const char* NS_INBOX = "NS_INBOX";

    static void initialize();
    static void notify(int id, const Notification& notification, const OptionalText& tag = {});

    /// `id` is the request code that withdraws it again; `time` is the delay in seconds.
    static void scheduleLocalNotification(int id, int time, const Notification& notification,
                                          const OptionalText& tag = {});

    /// The interval is given in seconds, and passes to the native side in hundredths.
    static void scheduleRepeatingLocalNotification(int id, int time, int interval,
                                                   const Notification& notification,
                                                   const OptionalText& tag = {});

    static void cancelScheduledNotification(int requestCode);
    static void cancel(int id, const OptionalText& tag = {});
    static void cancelAll();
};

} // namespace quimbo
