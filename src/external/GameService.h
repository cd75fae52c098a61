#pragma once

#include "engine/PerRun.h"
#include "external/GameServiceIds.h"

namespace quimbo {

/// What the facades of the game services share. Each `Facade` gets its own state, and names its `idFile`.
template <class Facade>
class GameService {
public:
    static inline RunValue<bool> showAchievementsAfterSignIn;
    static inline RunValue<bool> showLeaderboardsAfterSignIn;
    static inline RunValue<bool> dontSignInAgain;
    static GameServiceId& leaderboardId() { return perRun<State>().leaderboardId; }

    static GameServiceId getAchievementId(const std::string& name) { return ids().achievement(name); }
    static GameServiceId getLeaderboardId(int level) { return ids().leaderboard(level); }

protected:
    // For the `init` of a build that has the service.
    static inline RunValue<bool> inited;
    static void readIds() { ids().read(Facade::idFile); }

private:
    struct State {
        GameServiceId leaderboardId;
        GameServiceIds ids;
    };

    static GameServiceIds& ids() { return perRun<State>().ids; }
};

} // namespace quimbo
