#pragma once

#include "engine/PerRun.h"

namespace quimbo {

/// The six reminders for an absent player. The native side keeps what is scheduled, under the slot
/// numbers; creating a slot again replaces it.
class Notifications {
public:
    enum Slot {
        TWO_DAYS_NOTIFICATION,
        FIRST_WEEK_NOTIFICATION,
        SECOND_WEEK_NOTIFICATION,
        THIRD_WEEK_NOTIFICATION,
        FREE_LEVEL_NOTIFICATION,
        MAX_LIVES_NOTIFICATION,
    };

    static inline RunValue<bool> inited;

    static void init();

    static void createTwoDaysNotification();
    static void createFirstWeekNotification() { createWeekNotification(FIRST_WEEK_NOTIFICATION, 1); }
    static void createSecondWeekNotification() { createWeekNotification(SECOND_WEEK_NOTIFICATION, 2); }
    static void createThirdWeekNotification() { createWeekNotification(THIRD_WEEK_NOTIFICATION, 3); }

    /// `level` is the index of the location within the island.
    static void createFreeLevelNotification(int mapId, int level);
    static void createMaxLivesNotification(int timeToRegenAllLivesInSeconds);

    static void cancelTwoDaysNotification();
    static void cancelFirstWeekNotification() { cancel(FIRST_WEEK_NOTIFICATION); }
    static void cancelSecondWeekNotification() { cancel(SECOND_WEEK_NOTIFICATION); }
    static void cancelThirdWeekNotification() { cancel(THIRD_WEEK_NOTIFICATION); }
    static void cancelFreeLevelNotification();
    static void cancelMaxLivesNotification();

    /// All but the full-lives notice, which is still true after the game has exited.
    static void cancelAllNotifications();

private:
    static void createWeekNotification(Slot slot, int weeks);
    static void create(Slot slot, int delaySeconds, const char* titleKey, const char* textKey);
    static void cancel(Slot slot);
};

} // namespace quimbo
