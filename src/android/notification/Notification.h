#pragma once

#include "engine/Bitmap.h"

#include <optional>
#include <string>

namespace quimbo {

/// The script side's mirror of a notification. The native side finds its content under the builder's id.
class Notification {
public:
    static constexpr int FLAG_ONGOING_EVENT = 2;
    static constexpr int FLAG_ONLY_ALERT_ONCE = 8;
    static constexpr int FLAG_AUTO_CANCEL = 16;
    static constexpr int DEFAULT_ALL = -1;
    static constexpr int DEFAULT_SOUND = 1;
    static constexpr int DEFAULT_VIBRATE = 2;
    static constexpr int DEFAULT_LIGHTS = 4;

    const std::string& style() const { return _style; }
    const std::string& title() const { return _title; }
    const std::string& text() const { return _text; }
    int flags() const { return _flags; }
    int number() const { return _number; }
    int priority() const { return _priority; }
    int ledARGB() const { return _ledARGB; }
    int ledOffMS() const { return _ledOffMS; }
    int ledOnMS() const { return _ledOnMS; }
    int defaults() const { return _defaults; }
    double when() const { return _when; } ///< Milliseconds since the epoch.
    int icon() const { return _icon; }
    const std::optional<Bitmap>& largeIcon() const { return _largeIcon; }

private:
    friend class NotificationBuilder;
    friend class NotificationManager;
    friend class NotificationStyle;

    explicit Notification(int id) : _id(id) {}

    int _id;
    std::string _style;
    std::string _title;
    std::string _text;
    int _flags = 0;
    int _number = 0;
    int _priority = 0;
    int _ledARGB = 0;
    int _ledOffMS = 0;
    int _ledOnMS = 0;
    int _defaults = 0;
    double _when = 0;
    int _icon = 0;
    std::optional<Bitmap> _largeIcon;
};

} // namespace quimbo
