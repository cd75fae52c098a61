#pragma once

#include "drive/Driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace quimbo {

using nlohmann::json;

/// A storage folder, a clock and as many launches of the real game on them as a test likes.
class GameTest : public testing::Test {
protected:
    /// 5 March 2026 at noon, UTC.
    static constexpr Date startDate{std::chrono::seconds(1772712000)};

    GameTest();

    /// What the next launch is given. Its clock goes on from where the last run ended.
    DriverOptions options;

    /// Quits a running game, starts a new one and lets it run that long: by default, to the main menu.
    Driver& launch(double seconds = 0.25);
    void quit();
    Driver& game() { return *driver_; }

    // The screen.
    bool shows(std::string_view name) { return game().find(name).has_value(); }
    Rect boundsOf(std::string_view name);
    int countOf(std::string_view name);

    /// Presses each in turn, with a moment after each for the outside services to answer.
    void press(std::initializer_list<std::string_view> names);

    // What the game has said since the last of these calls; each forgets the other kinds too.
    std::vector<std::string> traces();
    std::vector<std::string> sounds();

    /// Each call to that service as its name and its arguments: `logEvent["MapMarketTap"]`.
    std::vector<std::string> calls(std::string_view service);

    // The storage folder.
    std::filesystem::path storagePath(const std::string& name) const { return options.game.storage / name; }
    json readStored(const std::string& name) const;
    void writeStored(const std::string& name, std::string_view bytes) const;

    /// Stores the save of a player who won that many levels long ago, each with these stars.
    void writeSave(int levelsFinished, int stars = 1) const;

    // The bundle. A change goes into a copy, which later launches use.
    json readBundled(const std::string& path) const;
    void replaceInBundle(const std::string& path, std::string_view bytes);
    void removeFromBundle(const std::string& path);

private:
    std::vector<std::string> textsOf(Event::Kind kind);

    TemporaryFolder folder_;
    std::optional<Driver> driver_;
};

} // namespace quimbo
