/*
 * Feeds the game one damaged JSON file per round, a player's file or a bundled level, and plays on
 * to see that it copes. Both tests hand a lambda to a shared loop, which ends the game of the
 * round before, sets the seed and prints the tally of outcomes at the end. A player's file may be
 * understood or set aside; a level may be played or refused at launch.
 */
#include "board/Board.h"
#include "content/Content.h"
#include "core/Constants.h"
#include "drive/Autoplay.h"
#include "endurance/EnduranceTest.h"
#include "endurance/Mutator.h"
#include "engine/Errors.h"

#include <fmt/ranges.h>

namespace quimbo {
namespace {

using namespace testing;

/// A won level pays for every move left, one by one. With a million of them that outlasts any test.
bool paysOutAHugeLimit() {
    // There may be no board any more by the time this is asked, so null is ruled out first.
    return Board::board && Board::board->victory->completed() && Board::board->limitValue > 200;
}

class MutationTest : public EnduranceTest {
protected:
    void forEachRound(const std::function<void(Random&)>& tryOne) {
        for (int number = 0; number < amount("QUIMBO_MUTATIONS", 100, 15) && !HasFailure(); ++number) {
            Round round(number);
            // The round before may have left its game running, and that must end before the
            // options and files change.
            quit();
            options.seed = round.seed;
            options.now = startDate;
            tryOne(round.random);
        }
        fmt::print("outcomes {}\n", outcomes);
    }

    void playAndLeave(Random& random) {
        player().playALittle(random, 8);
        game().engine().drawList();
        if (player().pressAny({"butt_main_pause"}) && player().pressAny({"butt_main_exit"})) game().wait(1);
    }

    std::map<std::string, int> outcomes;
};

TEST_F(MutationTest, ADamagedPlayerFileIsUnderstoodOrKeptAndTheGameGoesOn) {
    const std::array players{filesAfter(2), filesAfter(17), filesAfter(60)};
    forEachRound([&](Random& random) {
        const Files& sound = random.pick(players);
        // A last good copy is read only when its file is damaged; it is not a victim of its own.
        std::vector<std::string> names;
        for (const auto& file : sound)
            if (!file.first.ends_with(".bak")) names.push_back(file.first);
        // save.json gets a fifth of the rounds to itself, on top of its even share of the others.
        const std::string name = random.next() < 0.2 ? "save.json" : names[random.index(names.size())];
        Files files = sound;
        const std::string bytes = files[name] = mutated(sound.at(name), random);
        SCOPED_TRACE(name + ": " + bytes.substr(0, 2000));
        restore(files);

        launch();
        const int won = Content::playerData().levelsFinished;
        // Levels count from 0, so the number won is also the next level. After 150 wins on 150
        // boards there is no next one, and level 149 is played again.
        player().enterLevel(std::min(won, int(Content::boards().size()) - 1));
        random.next() < 0.5 ? playAndLeave(random) : autoplay(game());
        player().goToMenu();
        game().engine().deactivate();
        quit();

        Files after = storedFiles();
        const bool setAside = after.contains(name + ".corrupt");
        ++outcomes[name + (setAside ? " set aside" : " understood")];
        if (setAside) {
            EXPECT_EQ(after[name + ".corrupt"], bytes);
        } else if (after[name] != bytes) {
            // The damaged text may be replaced without being kept aside only if it was still valid
            // JSON.
            ASSERT_TRUE(json::accept(bytes)) << "it was written over";
        }
        // The wins were read right after launch, so this judges what the start made of the save.
        // Only a save that was set aside may lose some.
        if (name != "save.json" || !setAside) {
            EXPECT_GE(won, json::parse(files["save.json"]).at("levelsFinished"));
        }
    });
}

TEST_F(MutationTest, ADamagedLevelFileIsPlayedOrRefusedInOneLine) {
    constexpr int level = 2;
    const std::string path = fmt::format("assets/json/levels/data{}.json", level);
    const Files files = filesAfter(level);
    std::vector<std::string> levels(Constants::liczba_jsonow);
    for (std::size_t number = 0; number < levels.size(); ++number)
        levels[number] = readBundled(fmt::format("assets/json/levels/data{}.json", number)).dump();

    forEachRound([&](Random& random) {
        restore(files);
        const std::string bytes = mutated(random.pick(levels), random);
        SCOPED_TRACE(bytes.substr(0, 6000));
        // Whichever level the text came from, it takes the place of the one this player is to
        // enter.
        replaceInBundle(path, bytes);
        try {
            // Only the launch may refuse. The same error later on, in play, fails the test.
            launch();
        } catch (const FatalError& error) {
            ++outcomes["refused"];
            EXPECT_THAT(error.what(), AllOf(HasSubstr(path), Not(HasSubstr("\n"))));
            quit();
            EXPECT_EQ(storedFiles(), files);
            return;
        }
        ++outcomes["played"];
        ASSERT_NO_THROW({ // So that a failure shows the file.
            player().enterLevel(level);
            playAndLeave(random);
            paysOutAHugeLimit() ? void(++outcomes["left paying out"]) : player().goToMenu();
        });
        launch();
        EXPECT_GE(Content::playerData().levelsFinished, level);
    });
}

} // namespace
} // namespace quimbo
