/*
 * Collects a title and a text per builder number, and shows the message at once or schedules it
 * under a request code. Changes to the schedule go through save, which writes the store and
 * restarts or stops the clock. While something is scheduled, each pulse calls takeDue, which shows
 * what is due, moves repeating entries on and removes the others.
 */
#include "device/local/NotificationTray.h"

#include "engine/Runtime.h"
#include "engine/Trace.h"

#include <nlohmann/json.hpp>

namespace quimbo {
namespace {

using std::chrono::seconds;

/// No call releases a builder, and every trip to the background makes five.
constexpr std::size_t buildersKept = 1024;

} // namespace

NotificationTray::NotificationTray(Host::Launcher launch)
    : launch_(std::move(launch)), store_("STAND_IN_NOTIFICATIONS", [this](JsonView file) { read(file); }) {
    takeDue(false);
    // Needed even after takeDue, which returns without starting the clock when nothing was due.
    watchClock();
}

void NotificationTray::read(JsonView file) {
    const auto list = file.find("scheduled");
    if (!list) return;
    // Filled on the side, so that scheduled_ is replaced only once the whole list has been read.
    std::map<int, Scheduled> stored;
    for (const JsonView entry : list->items()) {
        const auto due = parseDate(entry["due"].asText());
        if (!due) entry["due"].reject("is not a date");
        stored[entry["requestCode"].asInt()] = {
            {entry["title"].asText(), entry["text"].asText()}, *due, entry.intOr("repeatSeconds", 0, 0)};
    }
    scheduled_ = std::move(stored);
}

void NotificationTray::handle(const NativeCall& call) {
    if (call.name == "notificationBuilder") return begin(call.whole(0));
    if (call.name == "notificationManagerCancelScheduled") {
        if (scheduled_.erase(call.whole(0)) > 0) save();
        return;
    }

    const auto builder = builders_.find(call.whole(0));
    if (builder == builders_.end()) return;
    Message& message = builder->second;
    if (call.name == "notificationTitle") message.title = call.text(1);
    if (call.name == "notificationText") message.text = call.text(1);
    if (call.name == "notificationManagerNotify") show(message);
    if (call.name == "notificationManagerScheduleLocal") schedule(call, message, 0);
    // At least 1, because a repeat of 0 would mean a notification that comes only once.
    if (call.name == "notificationManagerScheduleLocalRepeating")
        schedule(call, message, std::max(1, call.whole(5) / 100));
}

void NotificationTray::begin(int builderId) {
    // Removes the lowest number, which is the oldest builder as long as the numbers rise.
    if (builders_.size() >= buildersKept) builders_.erase(builders_.begin());
    builders_[builderId] = {};
}

void NotificationTray::schedule(const NativeCall& call, const Message& message, int repeatSeconds) {
    // The same request code replaces the earlier entry. The message is copied, so later changes to
    // the builder do not reach it.
    scheduled_[call.whole(2)] = {message, now() + seconds(call.whole(4)), repeatSeconds};
    save();
}

void NotificationTray::takeDue(bool showThem) {
    const Date moment = now();
    const auto isDue = [moment](const auto& entry) { return entry.second.due <= moment; };
    // Without this return every pulse would write the store.
    if (std::ranges::none_of(scheduled_, isDue)) return;
    for (auto& [code, notification] : scheduled_) {
        if (notification.due > moment) continue;
        if (showThem) show(notification.message);
        // Counts from now, not from the missed time: with a repeat of 60, an entry found 150
        // seconds late is shown once and is next due in 60 seconds. The new time also saves it
        // from the erase below.
        if (notification.repeatSeconds > 0) notification.due = moment + seconds(notification.repeatSeconds);
    }
    std::erase_if(scheduled_, isDue);
    save();
}

void NotificationTray::show(const Message& message) const {
    trace("notification shown: {}", message.title);
    if (!launch_) return;
    const std::string icon = std::filesystem::absolute(bundlePath("assets/logo/icon.png"));
    // The "--" ends the options, so a title that begins with a dash is still read as text.
    launch_({"notify-send", "--app-name=Quimbo", "--icon=" + icon, "--", message.title, message.text});
}

void NotificationTray::save() {
    auto list = nlohmann::json::array();
    for (const auto& [code, notification] : scheduled_)
        list.push_back({{"requestCode", code},
                        {"title", notification.message.title},
                        {"text", notification.message.text},
                        {"due", dateText(notification.due)},
                        {"repeatSeconds", notification.repeatSeconds}});
    store_.set("scheduled", std::move(list));
    store_.flush();
    watchClock();
}

void NotificationTray::watchClock() {
    // Cancelling first keeps it to one pulse, however often save runs.
    watch_.cancel();
    if (!scheduled_.empty()) watch_ = onPulse(owner_, [this] { takeDue(true); });
}

} // namespace quimbo
