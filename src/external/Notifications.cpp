/*
 * Schedules and cancels the player's reminders through the native notification manager. The public
 * methods choose a slot, a delay and the text keys, and the private `create` and `cancel` do the
 * work. Both call `init` first, so callers need not follow any order. The large icon is decoded
 * once a run and shared by all the notifications.
 */
#include "external/Notifications.h"

#include "android/notification/NotificationBuilder.h"
#include "android/notification/NotificationManager.h"
#include "android/utils/SmallIcon.h"
#include "content/Content.h"
#include "content/LyricsManager.h"
#include "engine/Errors.h"
#include "engine/Files.h"
#include "engine/Media.h"
#include "engine/PngFile.h"
#include "engine/Runtime.h"
#include "engine/Trace.h"

namespace quimbo {
namespace {

// In seconds, the unit of every delay here.
constexpr int day = 24 * 60 * 60;

struct LargeIcon {
    static constexpr const char* path = "assets/embedded/notifications_png.png";

    LargeIcon() {
        readPngSize(path); // A size out of range is refused before anything is made for it.
        // An unreadable file goes to the decoder as empty data, so both failures end in the same
        // BadBundle.
        auto decoded = media().decodePng(readFile(bundlePath(path)).value_or(""));
        if (!decoded) throw BadBundle(path, "the picture is missing or can't be decoded");
        notifications_png = std::move(*decoded);
    }

    Bitmap notifications_png;
};

} // namespace

void Notifications::init() {
    // Set only at the end, so an `init` that threw is tried again in full by the next call.
    if (inited) return;
    perRun<LargeIcon>(); // A bad picture is to stop the start, not the first trip to the background.
    NotificationManager::initialize();
    inited = true;
    trace("notifications inited !");
}

void Notifications::createTwoDaysNotification() {
    create(TWO_DAYS_NOTIFICATION, 2 * day, "notification2Days1", "notification2Days2");
    trace("start 2 days notification: {} - {}", 2 * day, dateText(now()));
}

// The weekly reminders differ in slot and delay only and share their texts. For three weeks the
// delay is 3 * 7 * 86400 = 1814400 seconds, well within an int.
void Notifications::createWeekNotification(Slot slot, int weeks) {
    create(slot, weeks * 7 * day, "notification123Week1", "notification123Week2");
}

void Notifications::createFreeLevelNotification(int mapId, int level) {
    // `at` throws for an index out of range, and a negative one becomes a huge std::size_t and
    // throws too. The location's unlock time serves as the delay, counted from this call. All
    // levels share one slot, so a call for another level replaces the reminder before it.
    const int delay = Content::maps().at(std::size_t(mapId)).locations.at(std::size_t(level)).unlockTime;
    create(FREE_LEVEL_NOTIFICATION, delay, "notificationFreeLevel1", "notificationFreeLevel2");
    trace("start free level notification: {}", delay);
}

void Notifications::createMaxLivesNotification(int timeToRegenAllLivesInSeconds) {
    const int delay = timeToRegenAllLivesInSeconds;
    create(MAX_LIVES_NOTIFICATION, delay, "notificationAllLifes1", "notificationAllLifes2");
    trace("start max lives notification: {}", delay);
}

void Notifications::cancelTwoDaysNotification() {
    cancel(TWO_DAYS_NOTIFICATION);
    trace("cancel 2 days notification: - {}", dateText(now()));
}

void Notifications::cancelFreeLevelNotification() {
    cancel(FREE_LEVEL_NOTIFICATION);
    trace("cancel free level notification");
}

void Notifications::cancelMaxLivesNotification() {
    cancel(MAX_LIVES_NOTIFICATION);
    trace("cancel max lives notification");
}

void Notifications::cancelAllNotifications() {
    cancelFreeLevelNotification();
    cancelTwoDaysNotification();
    cancelFirstWeekNotification();
    cancelSecondWeekNotification();
    cancelThirdWeekNotification();
}

void Notifications::create(Slot slot, int delaySeconds, const char* titleKey, const char* textKey) {
    init();
    // The builder is given the due moment, counted from the epoch, while the scheduler below is
    // given the delay itself. Both come from `delaySeconds`, so they have to change together.
    const Date due = now() + std::chrono::seconds(delaySeconds);
    NotificationBuilder builder;
    builder.setDefaults(Notification::DEFAULT_SOUND)
        .setContentTitle(LyricsManager::text(titleKey))
        .setContentText(LyricsManager::text(textKey))
        .setSmallIcon(SmallIcon::ic_dialog_info)
        .setAutoCancel(true)
        .setWhen(double(due.time_since_epoch().count()))
        .setLargeIcon(perRun<LargeIcon>().notifications_png);
    NotificationManager::scheduleLocalNotification(slot, delaySeconds, builder.build());
}

void Notifications::cancel(Slot slot) {
    // A cancel can be the first call of a run, for a reminder scheduled in an earlier one, so the
    // manager has to be initialized here as well.
    init();
    NotificationManager::cancelScheduledNotification(slot);
}

} // namespace quimbo
