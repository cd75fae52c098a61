#pragma once

#include <map>
#include <optional>
#include <string>

namespace quimbo {

/// A game service's id for an achievement or a leaderboard; absent when the service has none.
using GameServiceId = std::optional<std::string>;

/// One game service's ids. Until its file has been read, every lookup answers the empty text.
class GameServiceIds {
public:
    /// A missing or damaged file leaves both tables empty.
    void read(const std::string& path);

    GameServiceId achievement(const std::string& name) const;

    /// `level` as the player sees it; 0 is the total of all high scores.
    GameServiceId leaderboard(int level) const;

private:
    std::optional<std::map<std::string, std::string>> achievements;
    std::optional<std::map<int, std::string>> leaderboards;
};

} // namespace quimbo
