/*
 * Condenses the trials of a level into percentages and prints them as a table with one row a
 * level. Each figure is a share with its own base, so figures in the same row need not add up.
 */
#include "levels/LevelStats.h"

#include <fmt/core.h>

#include <functional>

namespace quimbo {

LevelStats LevelStats::of(std::span<const Trial> trials) {
    using Test = std::function<bool(const Trial&)>;
    // "among" picks the plays that form the base and "counted" those that score. With 200 skilled
    // plays, 150 won and 60 of these with two stars, wins is 75 and stars[1] is 40. An empty base
    // gives 0 and avoids a division by zero.
    const auto share = [&](Skill skill, const Test& among, const Test& counted) {
        int all = 0;
        int some = 0;
        for (const Trial& trial : trials)
            if (trial.skill == skill && among(trial)) {
                ++all;
                some += int(counted(trial));
            }
        return all > 0 ? 100.0 * some / all : 0;
    };
    const Test any = [](const Trial&) { return true; };
    const Test won = [](const Trial& trial) { return trial.stars > 0; };
    const auto withStars = [&](int stars) {
        return share(Skill::Skilled, won, [=](const Trial& trial) { return trial.stars == stars; });
    };
    // The trials must not be empty and must all be of one level, as the first one names it.
    return {.level = trials.front().level,
            .wins = share(Skill::Skilled, any, won),
            .stars = {withStars(1), withStars(2), withStars(3)},
            .randomWins = share(Skill::AnyLegal, any, won),
            .shortOfFirstStar = share(Skill::Skilled, &Trial::completed, std::not_fn(won)),
            .noMovesNotices = std::max(share(Skill::Skilled, any, &Trial::sawNoMovesNotice),
                                       share(Skill::AnyLegal, any, &Trial::sawNoMovesNotice))};
}

void printTable(std::span<const LevelStats> levels) {
    fmt::print("level   wins  1 star  2 stars  3 stars  random  under 1 star  no moves\n");
    for (const LevelStats& row : levels)
        fmt::print("{:5} {:5.1f}% {:6.1f}% {:7.1f}% {:7.1f}% {:6.1f}% {:12.1f}% {:8.1f}%\n", row.level + 1,
                   row.wins, row.stars[0], row.stars[1], row.stars[2], row.randomWins, row.shortOfFirstStar,
                   row.noMovesNotices);
}

} // namespace quimbo
