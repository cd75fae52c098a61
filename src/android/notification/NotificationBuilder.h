#pragma once

#include "android/NativeObject.h"
#include "android/notification/Notification.h"

namespace quimbo {

/// Describes one notification to the native side. The setters chain.
class NotificationBuilder {
public:
    NotificationBuilder() = default;
    NotificationBuilder(const NotificationBuilder&) = delete;
    NotificationBuilder& operator=(const NotificationBuilder&) = delete;

    NotificationBuilder& setContentTitle(const std::string& title);
    NotificationBuilder& setContentText(const std::string& text);
    NotificationBuilder& setSubText(const std::string& text) { return send("notificationSubText", text); }
    NotificationBuilder& setContentInfo(const std::string& info) { return send("notificationInfo", info); }
    NotificationBuilder& setNumber(int number);
    NotificationBuilder& setLargeIcon(const Bitmap& bitmap);
    NotificationBuilder& setSmallIcon(int icon);
    NotificationBuilder& setAutoCancel(bool on);
    NotificationBuilder& setOngoing(bool on);
    NotificationBuilder& setOnlyAlertOnce(bool on);
    NotificationBuilder& setPriority(int priority);
    NotificationBuilder& setProgress(int max, int progress, bool indeterminate);
    NotificationBuilder& setLights(int argb, int onMs, int offMs);
    NotificationBuilder& setDefaults(int defaults);
    NotificationBuilder& setWhen(double when);
    NotificationBuilder& setShowWhen(bool show) { return send("notificationShowWhen", show); }
    NotificationBuilder& setTicker(const std::string& text) { return send("notificationTicker", text); }
    NotificationBuilder& setUsesChronometer(bool on) { return send("notificationUsesChronometer", on); }

    /// The record lives as long as the builder.
    Notification& build();

private:
    friend class NotificationStyle;

    template <class... Arguments>
    NotificationBuilder& send(std::string_view call, const Arguments&... arguments) {
        native_.send(call, arguments...);
        return *this;
    }

    NotificationBuilder& setFlag(int flag, std::string_view call, bool on);

    static inline RunValue<unsigned> _notificationID;
    NativeObject native_{_notificationID, "notificationBuilder"};
    Notification record_{int(native_.id())};
};

} // namespace quimbo
