#include "android/notification/NotificationBuilder.h"

#include "android/notification/NotificationManager.h"

namespace quimbo {

NotificationBuilder& NotificationBuilder::setContentTitle(const std::string& title) {
    record_._title = title;
    return send("notificationTitle", title);
}

NotificationBuilder& NotificationBuilder::setContentText(const std::string& text) {
    record_._text = text;
    return send("notificationText", text);
}

NotificationBuilder& NotificationBuilder::setNumber(int number) {
    record_._number = number;
    return send("notificationNumber", number);
}

NotificationBuilder& NotificationBuilder::setLargeIcon(const Bitmap& bitmap) {
    record_._largeIcon = bitmap;
    native_.sendPicture("notificationLargeIcon", bitmap);
    return *this;
}

NotificationBuilder& NotificationBuilder::setSmallIcon(int icon) {
    record_._icon = icon;
    return send("notificationSmallIcon", icon);
}

NotificationBuilder& NotificationBuilder::setAutoCancel(bool on) {
    return setFlag(Notification::FLAG_AUTO_CANCEL, "notificationAutoCancel", on);
}

NotificationBuilder& NotificationBuilder::setOngoing(bool on) {
    return setFlag(Notification::FLAG_ONGOING_EVENT, "notificationOngoing", on);
}

NotificationBuilder& NotificationBuilder::setOnlyAlertOnce(bool on) {
    return setFlag(Notification::FLAG_ONLY_ALERT_ONCE, "notificationOnlyAlertOnce", on);
}

NotificationBuilder& NotificationBuilder::setPriority(int priority) {
    record_._priority = priority;
    return send("notificationPriority", priority);
}

NotificationBuilder& NotificationBuilder::setProgress(int max, int progress, bool indeterminate) {
    return send("notificationProgress", max, progress, indeterminate);
}

NotificationBuilder& NotificationBuilder::setLights(int argb, int onMs, int offMs) {
    record_._ledARGB = argb;
    record_._ledOnMS = onMs;
    record_._ledOffMS = offMs;
    return send("notificationLights", argb, onMs, offMs);
}

NotificationBuilder& NotificationBuilder::setDefaults(int defaults) {
    record_._defaults = defaults;
    return send("notificationDefaults", defaults);
}

NotificationBuilder& NotificationBuilder::setWhen(double when) {
    record_._when = when;
    return send("notificationWhen", when);
}

Notification& NotificationBuilder::build() {
    record_._style = NotificationManager::NS_NONE;
    return record_;
}

NotificationBuilder& NotificationBuilder::setFlag(int flag, std::string_view call, bool on) {
    record_._flags = on ? record_._flags | flag : record_._flags & ~flag;
    return send(call, on);
}

} // namespace quimbo
