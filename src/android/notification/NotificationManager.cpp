#include "android/notification/NotificationManager.h"

#include "android/AndroidDevice.h"
#include "engine/PerRun.h"

namespace quimbo {
namespace {

struct ManagerContext {
    Extension extension;
};

Extension& context() {
    return perRun<ManagerContext>().extension;
}

} // namespace

void NotificationManager::initialize() {
    context() = AndroidDevice::context();
    context().call("notificationManager");
}

void NotificationManager::notify(int id, const Notification& notification, const OptionalText& tag) {
    context().call("notificationManagerNotify", notification._id, notification._style, id, tag);
}

void NotificationManager::scheduleLocalNotification(int id, int time, const Notification& notification,
                                                    const OptionalText& tag) {
    context().call("notificationManagerScheduleLocal", notification._id, notification._style, id, tag, time);
}

void NotificationManager::scheduleRepeatingLocalNotification(int id, int time, int interval,
                                                             const Notification& notification,
                                                             const OptionalText& tag) {
    context().call("notificationManagerScheduleLocalRepeating", notification._id, notification._style, id,
                   tag, time, std::int64_t(interval) * 100);
}

void NotificationManager::cancelScheduledNotification(int requestCode) {
    context().call("notificationManagerCancelScheduled", requestCode);
}

void NotificationManager::cancel(int id, const OptionalText& tag) {
    context().call("notificationManagerCancel", id, tag);
}

void NotificationManager::cancelAll() {
    context().call("notificationManagerCancelAll");
}

} // namespace quimbo
