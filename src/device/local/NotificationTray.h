#pragma once

#include "device/local/Host.h"
#include "device/local/LocalExtension.h"
#include "engine/Date.h"
#include "engine/LocalStore.h"

#include <map>

namespace quimbo {

/// Keeps the scheduled notifications in the storage folder, and shows on the desktop those that fall due
/// while the program runs, in the background too. One that fell due between two runs is dropped.
class NotificationTray {
public:
    explicit NotificationTray(Host::Launcher launch);

    /// Ignores the calls that are not about notifications.
    void handle(const NativeCall& call);

private:
    struct Message {
        std::string title;
        std::string text;
    };

    struct Scheduled {
        Message message;
        Date due;
        int repeatSeconds = 0; ///< 0: only once.
    };

    void read(JsonView file);
    void begin(int builderId);
    void schedule(const NativeCall& call, const Message& message, int repeatSeconds);
    void takeDue(bool showThem);
    void show(const Message& message) const;
    void save();
    void watchClock();

    Host::Launcher launch_;
    std::map<int, Message> builders_;
    std::map<int, Scheduled> scheduled_; ///< By request code.
    LocalStore store_;
    Owner owner_;
    Handle watch_;
};

} // namespace quimbo
