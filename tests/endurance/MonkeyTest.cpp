/*
 * Lets a random monkey loose on the game, looks at the open windows after each action and now and
 * then at the saved files. A round sets up a phone and a player, then launches and quits the game
 * until 2000 actions are used up. What opened or happened is tallied over the whole test, so that
 * the end can tell whether the monkey got about. The last save seen is carried from launch to
 * launch, but not from round to round.
 */
#include "endurance/Monkey.h"

#include "content/Content.h"
#include "endurance/Rounds.h"
#include "endurance/Sight.h"
#include "support/GameTest.h"

#include <fmt/ranges.h>

namespace quimbo {
namespace {

using namespace testing;

constexpr int actionsInRound = 2000;
constexpr std::size_t trailLetters = 500;

class MonkeyTest : public GameTest {
protected:
    void playRound(Round& round) {
        choosePhoneAndPlayer(round);
        for (int left = actionsInRound; left > 0 && !HasFailure();) {
            options.seed = round.random.bits();
            launch(round.random.next() < 0.5 ? 0 : 0.25);
            ++reached["launches"];
            // A launch is given 1 to 2000 actions, but no more than are left, and only those done
            // are taken off: given 700 and exiting after 300, it leaves 1700 of 2000.
            left -= playLaunch(round.random, std::min(left, 1 + int(round.random.index(actionsInRound))));
            quit();
            checkFiles();
        }
    }

    /// How often each window has opened and each thing of note has happened.
    std::map<std::string, int> reached;

private:
    void choosePhoneAndPlayer(Round& round) {
        Random& random = round.random;
        const Size sizes[]{{720, 1280},  {1280, 720}, {480, 800}, {1536, 2048},
                           {1080, 2400}, {800, 800},  {720, 1280}};
        const DeviceKind devices[]{DeviceKind::Android, DeviceKind::Ios, DeviceKind::Android,
                                   DeviceKind::None};
        // Seeds go up by one from round to round, and 7 sizes and 4 devices have no common factor,
        // so 28 rounds in a row meet each pairing. Seed 9 takes sizes[2] and devices[1].
        options.game.size = sizes[round.seed % std::size(sizes)];
        options.game.device = devices[round.seed % std::size(devices)];
        options.game.language = random.pick(std::array{"en", "pl"});
        options.fps = random.pick(std::array{4, 4, 10, 10, 30});
        options.now = startDate;

        remove_all(options.game.storage);
        // The storage has just been emptied, so the next check must not compare with the last
        // round's save. Null tells it so.
        save_ = nullptr;
        const int won =
            random.pick(std::array{0, 0, 16, 16, 17, 33, 34, 49, 99, 134, 149, 150, int(random.index(150))});
        // Without wins no save is written and the launch finds an empty storage. The index won - 1
        // below needs at least one win.
        if (won == 0) return;
        writeSave(won, 1 + int(random.index(3)));
        json save = readStored("save.json");
        save["levels"][won - 1]["dateFinished"] = dateText(startDate); // A gate's wait has just begun.
        writeStored("save.json", save.dump());
    }

    int playLaunch(Random& random, int actions) {
        Monkey monkey(game(), random);
        windows_.clear();
        int done = 0;
        for (; done < actions && !game().engine().exited() && !HasFailure(); ++done) {
            Round::stillAlive();
            monkey.act();
            checkWindows();
            countEvents();
            if (random.next() < 0.03) game().engine().drawList();
            if (random.next() < 0.01) checkFiles();
            if (random.next() < 0.005) checkWayOut(monkey);
        }
        reached["actions"] += done;
        return done;
    }

    void checkWindows() {
        if (!Content::graphicsLoaded()) return;
        const auto before = std::exchange(windows_, openWindows());
        // Only a change is worth checking. An empty earlier count isn't skipped, though, since a
        // stage without a screen must fail below.
        if (windows_ == before && !before.empty()) return;
        trail_ += fmt::format("{}\n", windows_);
        // Keeps the last 500 characters: at 620 the first 120 are dropped, under 500 none.
        SCOPED_TRACE("after ..." + trail_.erase(0, trail_.size() - std::min(trail_.size(), trailLetters)));
        int screens = 0;
        for (const auto& [name, count] : windows_) {
            if (!before.contains(name)) ++reached[name];
            if (name == "MainMenu" || name == "Map" || name == "GameScreen") screens += count;
            if (name == "StandInSheet" || name == "StarWindow") continue; // Each has its own thing to say.
            EXPECT_EQ(count, 1) << name;
        }
        EXPECT_EQ(screens, 1);
    }

    void countEvents() {
        for (const Event& event : game().log().take()) {
            if (event.call == "purchaseItem") ++reached["purchases begun"];
            if (event.call == "consumeItem") ++reached["purchases consumed"];
            if (event.arguments.starts_with("[\"levelCompleteSuccess")) ++reached["wins"];
            if (event.arguments.starts_with("[\"levelCompleteFail")) ++reached["losses"];
        }
    }

    void checkWayOut(Monkey& monkey) {
        monkey.letGo();
        if (game().engine().exited()) return;
        // There is nothing to compare afterwards: goToMenu throws DriverError when it is stuck,
        // and that fails the test.
        Player(game()).goToMenu();
        ++reached["ways out"];
    }

    /// The save agrees with itself and has lost nothing since it was last looked at.
    void checkFiles() {
        for (const auto& file : std::filesystem::directory_iterator(options.game.storage))
            EXPECT_THAT(file.path().string(), Not(AnyOf(HasSubstr(".corrupt"), HasSubstr(".tmp"))));
        if (exists(storagePath("PLAYER_PACKAGES.json"))) {
            const json owned = readStored("PLAYER_PACKAGES.json");
            for (const json& package : owned.at("packages"))
                EXPECT_GE(package.at("value"), 0) << package;
        }
        if (!exists(storagePath("save.json"))) return;

        const json before = std::exchange(save_, readStored("save.json"));
        const std::size_t won = save_.at("levelsFinished");
        // The won levels are followed by the open one: 16 wins make 17 entries with ids 0 to 16,
        // and the last must not have both stars and a highscore.
        ASSERT_EQ(save_.at("levels").size(), won + 1);
        for (std::size_t level = 0; level <= won; ++level) {
            const json& entry = save_["levels"][level];
            EXPECT_EQ(entry.at("id"), level);
            EXPECT_EQ(entry.at("stars") > 0 && entry.at("highscore") > 0, level < won) << entry;
        }
        if (before.is_null()) return;
        // Stops when wins were lost. Past this point each old id is a valid index into the new
        // list.
        ASSERT_GE(won, before["levelsFinished"]);
        for (const json& was : before["levels"])
            EXPECT_GE(save_["levels"][was["id"].get<std::size_t>()]["highscore"], was["highscore"]);
    }

    std::map<std::string, int> windows_;
    std::string trail_; ///< The windows that were up lately, for a failure's message.
    json save_;
};

TEST_F(MonkeyTest, NothingBreaksStacksUpOrLeavesThePlayerStuck) {
    const int actions = amount("QUIMBO_ACTIONS", 40'000, 8'000);
    for (int number = 0; number * actionsInRound < actions && !HasFailure(); ++number) {
        Round round(number);
        playRound(round);
    }
    fmt::print("reached {}\n", reached);
    // Both usual amounts, 40000 and 8000, reach this bound of 8000. A shorter run may miss a
    // window by mere chance.
    if (actions >= 4 * actionsInRound) {
        EXPECT_THAT(reached,
                    IsSupersetOf({Key("Shop"), Key("MiniShop"), Key("PauseMenu"), Key("FinishScoreBoard")}))
            << "the monkey no longer gets round the game";
    }
}

} // namespace
} // namespace quimbo
