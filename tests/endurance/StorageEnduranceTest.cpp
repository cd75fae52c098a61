/*
 * Disturbs the game while it saves and checks what the next start finds. One test kills a child
 * process amid endless saves, one plays with no room for files, and one kills a start at each
 * rename it makes while putting damaged files back. Two tables stand for the player's three files:
 * counters change a number in each through the game's own savers, and marks tell a known player
 * from a new one.
 */
#include "content/Content.h"
#include "endurance/EnduranceTest.h"
#include "external/payment/PaymentManager.h"
#include "external/premium/PremiumManager.h"
#include "support/KilledRun.h"

#include <fmt/ranges.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace quimbo {
namespace {

using namespace testing;

/// One number in each of the player's three files, and the game's own way to write that file.
struct Counter {
    int (*read)();
    void (*write)(int);
};

PremiumPackage& someAid() {
    return *PremiumManager::getPackages(PackageType::TIME_TYPE).front(); // "time 01"
}

const std::array<Counter, 3> counters{{
    {[] { return Content::playerData().levels.front().highscore; },
     [](int value) {
         Content::playerData().levels.front().highscore = value;
         Content::savePlayerData();
     }},
    {[] { return someAid().count; },
     [](int value) {
         someAid().count = value;
         PremiumManager::savePlayerPackages();
     }},
    {PaymentManager::unlockedLevel, PaymentManager::saveUnlockedLevel},
}};

/// What a new player lacks in each of the three files: how the running game and the file tell it.
struct Mark {
    std::string file;
    int (*inGame)();
    int (*inFile)(const json&);
    // Not 0 in any of the marks, since 0 is what a start without usable files shows.
    int own;
};

constexpr int ownLevels = 12;
constexpr int ownAids = 7;

const std::array<Mark, 3> marks{{
    {"save.json", [] { return Content::playerData().levelsFinished; },
     [](const json& file) -> int { return file["levelsFinished"]; }, ownLevels},
    {"PLAYER_PACKAGES.json", [] { return someAid().count; },
     [](const json& file) {
         for (const json& entry : file["packages"])
             if (entry["id"] == "time 01") return int(entry["value"]);
         return 0;
     },
     ownAids},
    {"QUIMBO_TRANSACTIONS.json", [] { return int(PaymentManager::adsDisabled()); },
     [](const json& file) -> int { return file["noads"]; }, 1},
}};

/// What a child process has done so far, where its parent can still read it after the kill.
struct Progress {
    // Set by the child once its launch is over. The parent waits for it before an early kill.
    std::atomic<bool> saving;
    std::array<std::atomic<int>, counters.size()> written;
};

/// No file of this process can grow beyond that many bytes while it lives, whoever runs the test.
class FullDisk {
public:
    explicit FullDisk(rlim_t room) {
        ::getrlimit(RLIMIT_FSIZE, &usual_);
        // Only the soft limit goes down. The hard one stays, so that the destructor is allowed to
        // raise the soft one again.
        const rlimit tight{room, usual_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() { ::setrlimit(RLIMIT_FSIZE, &usual_); }

private:
    rlimit usual_{};
};

class StorageEnduranceTest : public EnduranceTest {
protected:
    // Runs in the forked child, which must not get back into the test that the parent is running.
    // An exception can't leave either, as noexcept ends the process.
    [[noreturn]] void saveUntilKilled(Progress& progress) noexcept {
        // A forked child doesn't inherit the alarm, so it sets its own.
        Round::stillAlive();
        launch(0);
        progress.saving = true; // Some kills are to meet the writes of the start-up.
        game().wait(0.25);
        for (;;)
            for (std::size_t file = 0; file < counters.size(); ++file) {
                // The count follows the write. At count 41 the child writes 42; killed then, it
                // leaves a file that reads 41 or 42, so the difference is 0 or 1.
                counters[file].write(progress.written[file] + 1);
                ++progress.written[file];
            }
    }

    void killWhileSaving(Progress& progress, Random& random) {
        // Cleared before the fork, or the flag of the last child would end the wait at once.
        progress.saving = false;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveUntilKilled(progress);
        // The last count moves only after a write to each of the three files, so a late kill comes
        // when the child has been round them once.
        const int before = progress.written.back();
        const bool early = random.next() < 0.2;
        while (early ? !progress.saving : progress.written.back() == before)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        std::this_thread::sleep_for(std::chrono::duration<double>(random.between(0, early ? 0.1 : 0.02)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // The child must have died of this kill, not of a crash or its alarm before it.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    /// The player's files, each beside a good copy of itself.
    Files ownFiles() {
        restore({});
        writeSave(ownLevels);
        launch();
        someAid().count = ownAids;
        PremiumManager::savePlayerPackages();
        PaymentManager::disableAds();
        quit();
        Files files = storedFiles();
        // The copies equal their files, so a repair from them must bring back the same values.
        for (const Mark& mark : marks)
            files[mark.file + ".bak"] = files.at(mark.file);
        return files;
    }

    void expectAnOrdinaryStart(int levelsFinished) {
        launch();
        EXPECT_EQ(Content::playerData().levelsFinished, levelsFinished);
        EXPECT_THAT(storedFiles(), Each(Key(Not(HasSubstr(".corrupt")))));
    }
};

TEST_F(StorageEnduranceTest, AKillLeavesEveryFileOldOrNew) {
    constexpr int won = 140;
    filesAfter(won);
    void* shared =
        ::mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    Progress& progress = *std::construct_at(static_cast<Progress*>(shared));

    int midWrite = 0;
    launch();
    for (int number = 0; number < amount("QUIMBO_KILLS", 40, 8) && !HasFailure(); ++number) {
        Round round(number);
        // A kill may have left a file one ahead of its count, so the counts start again from what
        // the game has read.
        for (std::size_t file = 0; file < counters.size(); ++file)
            counters[file].write(progress.written[file] = counters[file].read());
        // The parent's game ends before the fork, so that the child alone writes to the storage.
        quit();
        killWhileSaving(progress, round.random);
        // Looked at before the next launch can change the storage. It adds 1 or 0 and is only
        // printed, since whether a kill meets a write is chance.
        midWrite += Value(storedFiles(), Contains(Key(EndsWith(".tmp"))));

        expectAnOrdinaryStart(won);
        for (std::size_t file = 0; file < counters.size(); ++file)
            EXPECT_THAT(counters[file].read() - progress.written[file], AnyOf(0, 1)) << "file " << file;
    }
    fmt::print("{} kills left a half-made file behind\n", midWrite);
    ::munmap(shared, sizeof(Progress));
}

TEST_F(StorageEnduranceTest, PlayGoesOnWhenNothingCanBeWritten) {
    constexpr int won = 3;
    const Files files = filesAfter(won);
    // With 0 bytes a file can't grow at all; with 10 a write can begin and then break off.
    for (const rlim_t room : {0, 10}) {
        Round round{int(room)};
        {
            const FullDisk disk(room);
            launch();
            player().enterLevel(won);
            player().playALittle(round.random, 2);
            for (const char* button : {"butt_main_pause", "butt_music", "butt_home"})
                player().press(button);
            player().goToMenu();
            for (const char* button : {"butt_shop", "x2", "Buy"})
                player().press(button);
            game().engine().deactivate();
            quit();
        }
        // Compared once the limit is lifted. The whole set must match, so a leftover file fails as
        // well as a changed one.
        EXPECT_EQ(storedFiles(), files);
    }
    expectAnOrdinaryStart(won);
}

TEST_F(StorageEnduranceTest, KillsWhilePuttingADamagedFileBack) {
    ASSERT_TRUE(KilledRun::isPossible());
    const std::string damaged = R"({"levelsFinished": 3, "lev)";
    // One character shorter, so that the two texts kept aside can be told apart.
    const std::string damagedCopy = damaged.substr(1);
    const Files own = ownFiles();
    const KilledRun starting(options, "wait 2\n");
    for (const bool copiesAreGood : {true, false}) {
        Files files = own;
        for (const Mark& mark : marks) {
            files[mark.file] = damaged;
            if (!copiesAreGood) files[mark.file + ".bak"] = damagedCopy;
        }
        // The run that lists the renames has to start from the damaged files too.
        restore(files);
        const std::vector<std::string> replaced = starting.replacements();
        EXPECT_GE(replaced.size(), 2 * marks.size()) << "each file is kept aside, then replaced";
        // Renames count from 1. The files are damaged anew for each, so that every kill meets the
        // same start.
        for (int rename = 1; rename <= std::ssize(replaced); ++rename) {
            SCOPED_TRACE(fmt::format("{} copies, killed entering rename {} of {}",
                                     copiesAreGood ? "good" : "damaged", rename, replaced[rename - 1]));
            restore(files);
            starting.killAt(rename);
            for (const Mark& mark : marks) {
                const auto bytes = readFile(storagePath(mark.file));
                // Either still the damaged text or whole JSON. A file that is gone fails, as bytes
                // is then empty.
                EXPECT_TRUE(bytes == damaged || (bytes && json::accept(*bytes))) << mark.file << " is lost";
            }

            launch();
            for (const Mark& mark : marks) {
                // Good copies bring back 12 levels, 7 aids and the disabled ads; without them each
                // mark is at 0.
                EXPECT_EQ(mark.inGame(), copiesAreGood ? mark.own : 0) << mark.file;
                EXPECT_EQ(readFile(storagePath(mark.file + ".corrupt")), damaged) << mark.file;
            }
            // Makes the game write each file again after the repair, so that the copies are
            // compared after an ordinary save.
            for (const Counter& counter : counters)
                counter.write(counter.read() + 1);
            quit();
            for (const Mark& mark : marks) {
                const std::string copy = mark.file + ".bak";
                EXPECT_EQ(readStored(copy), readStored(mark.file)) << copy << " lags behind its file";
                if (!copiesAreGood) {
                    EXPECT_EQ(readFile(storagePath(copy + ".corrupt")), damagedCopy) << copy;
                }
            }
            // A start that was killed after keeping a file aside must not keep it again under a
            // second name when it is repeated.
            EXPECT_THAT(storedFiles(), Each(Key(Not(EndsWith(".corrupt.1"))))) << "a file was kept twice";
        }
    }
}

} // namespace
} // namespace quimbo
