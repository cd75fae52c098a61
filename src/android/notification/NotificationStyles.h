#pragma once

#include "android/notification/NotificationBuilder.h"
#include "android/notification/NotificationManager.h"

namespace quimbo {

/// A rich layout for the notification of a builder, which must outlive it.
class NotificationStyle {
public:
    Notification& build() {
        Notification& record = builder_.build();
        record._style = code_;
        return record;
    }

protected:
    NotificationStyle(NotificationBuilder& builder, const char* code) : builder_(builder), code_(code) {
        native().send("notificationStyle", std::string(code));
    }

    const NativeObject& native() const { return builder_.native_; }

private:
    NotificationBuilder& builder_;
    const char* code_;
};

class NotificationBigPictureStyle : public NotificationStyle {
public:
    explicit NotificationBigPictureStyle(NotificationBuilder& builder)
        : NotificationStyle(builder, NotificationManager::NS_BIGPICTURE) {}

    NotificationBigPictureStyle& bigPicture(const Bitmap& bitmap) {
        native().sendPicture("notificationBPStyleBigPicture", bitmap);
        return *this;
    }

    NotificationBigPictureStyle& bigLargeIcon(const Bitmap& bitmap) {
        native().sendPicture("notificationBPStyleBigLargeIcon", bitmap);
        return *this;
    }

    NotificationBigPictureStyle& setBigContentTitle(const std::string& title) {
        native().send("notificationBPStyleBigContentTitle", title);
        return *this;
    }

    NotificationBigPictureStyle& setSummaryText(const std::string& text) {
        native().send("notificationBPStyleSummaryText", text);
        return *this;
    }
};

class NotificationBigTextStyle : public NotificationStyle {
public:
    explicit NotificationBigTextStyle(NotificationBuilder& builder)
        : NotificationStyle(builder, NotificationManager::NS_BIGTEXT) {}

    NotificationBigTextStyle& bigText(const std::string& text) {
        native().send("notificationBTStyleBigText", text);
        return *this;
    }

    NotificationBigTextStyle& bigContentTitle(const std::string& title) {
        native().send("notificationBTStyleBigContentTitle", title);
        return *this;
    }

    NotificationBigTextStyle& setSummaryText(const std::string& text) {
        native().send("notificationBTStyleSummaryText", text);
        return *this;
    }
};

class NotificationInboxStyle : public NotificationStyle {
public:
    explicit NotificationInboxStyle(NotificationBuilder& builder)
        : NotificationStyle(builder, NotificationManager::NS_INBOX) {}

    NotificationInboxStyle& addLine(const std::string& line) {
        native().send("notificationIStyleAddLine", line);
        return *this;
    }

    NotificationInboxStyle& bigContentTitle(const std::string& title) {
        native().send("notificationIStyleBigContentTitle", title);
        return *this;
    }

    NotificationInboxStyle& setSummaryText(const std::string& text) {
        native().send("notificationIStyleSummaryText", text);
        return *this;
    }
};

} // namespace quimbo
