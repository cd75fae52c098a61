#include "support/EconomyTest.h"
#include "support/KilledRun.h"

#include <fmt/core.h>

#include <algorithm>

namespace quimbo {
namespace {

using testing::IsEmpty;

/// A player on the main menu who owns nothing, and what the store says they own.
class PurchaseKills : public EconomyTest {
protected:
    PurchaseKills() { start(); }

    void start() {
        quit();
        std::filesystem::remove_all(options.game.storage);
        writeSave(1);
        writeCounts({});
        json transactions = readStored(transactionsFile);
        transactions["dailyReward"] = dayText(startDate); // No daily reward over the shop.
        writeStored(transactionsFile, transactions.dump());
    }

    json owned() const {
        return exists(storagePath(inventoryFile)) ? readStored(inventoryFile).at("owned") : json::array();
    }
};

struct Purchase {
    const char* product;
    const char* slot;                   ///< Where the shop offers it, at 720 x 1280.
    std::map<std::string, int> granted; ///< By package id.
};

TEST_F(PurchaseKills, AKillAtAnyReplacementAndARestartGrantEachPurchaseOnce) {
    ASSERT_TRUE(KilledRun::isPossible());
    const Purchase purchases[]{
        {"life_small", "tap 60 360", {{"live 02", 5}}},
        {"all_in_1",
         "press $ 5.99",
         {{"live 01", 1}, {"live 100", 5}, {"time 02", 5}, {"move 02", 5}, {"premium 02", 5}}},
    };
    for (const Purchase& purchase : purchases) {
        const KilledRun buying(
            options, fmt::format("wait 2\npress butt_shop_OFF\nwait 1\n{}\nwait 0.5\npress Buy\nwait 2\n",
                                 purchase.slot));
        start();
        const std::vector<std::string> replaced = buying.replacements();
        // Until the store has put its record of the sale in place, nothing was bought.
        const auto sale = std::ranges::find(replaced, inventoryFile) - replaced.begin() + 1;
        ASSERT_LE(sale, std::ssize(replaced));
        for (int rename = 1; rename <= std::ssize(replaced); ++rename) {
            SCOPED_TRACE(fmt::format("{}, killed entering rename {} of {}", purchase.product, rename,
                                     replaced[rename - 1]));
            start();
            buying.killAt(rename);
            launch(1);
            EXPECT_EQ(storedCounts(), rename <= sale ? Counts{} : Counts(purchase.granted));
            EXPECT_THAT(owned(), IsEmpty());
        }
    }
}

TEST_F(PurchaseKills, AGrantThatCantBeWrittenLeavesThePurchaseWithTheStore) {
    const auto blocked = storagePath(std::string(packagesFile) + ".tmp");
    launch();
    std::filesystem::create_directory(blocked); // So no new file can take that name.
    buy("life_small");
    EXPECT_EQ(owned().size(), 1u);

    std::filesystem::remove(blocked);
    launch(1);
    EXPECT_EQ(storedCounts(), (Counts{{"live 02", 5}}));
    EXPECT_THAT(owned(), IsEmpty());
}

/// How far a purchase of "life_small" got before the game was killed, by the renames that it had made.
enum class Reached { sold, granted, consumed };

/// One record of that purchase damaged, as a byte flipped or a hand edit would.
struct DamagedRecord {
    Reached reached;
    const char* file;
    const char* damage;
    void (*damageIn)(std::string& bytes);
};

void editJson(std::string& bytes, const std::function<void(json&)>& edit) {
    json file = json::parse(bytes);
    edit(file);
    bytes = file.dump();
}

TEST_F(PurchaseKills, ARecordOfAPurchaseSurvivesOneDamagedValueAndIsGrantedOnce) {
    ASSERT_TRUE(KilledRun::isPossible());
    const DamagedRecord records[]{
        {Reached::sold, "store_inventory.json", "a token as a number",
         [](std::string& bytes) { editJson(bytes, [](json& file) { file["owned"][0]["token"] = 7; }); }},
        {Reached::sold, "store_inventory.json", "an item null",
         [](std::string& bytes) { editJson(bytes, [](json& file) { file["owned"][0]["item"] = nullptr; }); }},
        {Reached::sold, "store_inventory.json", "an owned entry null",
         [](std::string& bytes) { editJson(bytes, [](json& file) { file["owned"][0] = nullptr; }); }},
        {Reached::granted, "PLAYER_PACKAGES.json", "granted purchases as text",
         [](std::string& bytes) { editJson(bytes, [](json& file) { file["granted_purchases"] = "x"; }); }},
        {Reached::granted, "PLAYER_PACKAGES.json", "granted purchases null",
         [](std::string& bytes) {
             editJson(bytes, [](json& file) { file["granted_purchases"] = nullptr; });
         }},
        {Reached::consumed, "store_inventory.json", "the file cut short",
         [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
    };
    const KilledRun buying(options,
                           "wait 2\npress butt_shop_OFF\nwait 1\ntap 60 360\nwait 0.5\npress Buy\nwait 2\n");
    start();
    const std::vector<std::string> replaced = buying.replacements();
    // Counted from 1: the rename of the nth replacement of that file.
    const auto replacement = [&](const std::string& name, int nth) {
        int seen = 0;
        const auto found = std::ranges::find_if(
            replaced, [&](const std::string& it) { return it == name && ++seen == nth; });
        return int(found - replaced.begin()) + 1;
    };
    for (const DamagedRecord& record : records) {
        SCOPED_TRACE(std::string(record.file) + ": " + record.damage);
        start();
        if (record.reached == Reached::consumed) {
            buying.replacements();
        } else {
            // Killed once the copy of the store's record of the sale, or of the counts that grant it, is in
            // place.
            const bool granted = record.reached == Reached::granted;
            buying.killAt(1 + (granted ? replacement(std::string(packagesFile) + ".bak", 2)
                                       : replacement(std::string(inventoryFile) + ".bak", 1)));
        }
        ASSERT_EQ(storedCounts(), (record.reached == Reached::sold ? Counts{} : Counts{{"live 02", 5}}));
        std::string bytes = readFile(storagePath(record.file)).value();
        record.damageIn(bytes);
        writeStored(record.file, bytes);

        testing::internal::CaptureStderr();
        launch(1);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(record.file));
        EXPECT_EQ(storedCounts(), (Counts{{"live 02", 5}}));
        EXPECT_THAT(owned(), IsEmpty());
    }
}

/// A player's files made anew for each run that is killed, and a restart on what it left.
class EarningKills : public EconomyTest {
protected:
    static constexpr const char* jar = "sloik_big_ico";

    /// From the start of the run that is killed.
    void startAfresh(const Counts& counts, int secondsToNextLife = 1500) {
        quit();
        std::filesystem::remove_all(options.game.storage);
        options.now = startDate;
        writeSave(1, 0);
        writeCounts(counts, secondsToNextLife);
    }

    void restartAt(int seconds) {
        quit();
        options.now = startDate + std::chrono::seconds(seconds);
        launch();
    }
};

TEST_F(EarningKills, AKillAtAnyReplacementLeavesTheDailyRewardGivenOnceOrStillDue) {
    ASSERT_TRUE(KilledRun::isPossible());
    patchBundle("assets/json/others/premium.json", "/lives/0/dailyRewards", {"live 200"});
    const Counts before{{"live 01", 5}};
    const Counts after{{"live 01", 5}, {"live 200", 2}};
    const KilledRun taking(options, fmt::format("wait 2\npress {}\nwait 2\n", jar));
    // Files from before the counts kept the day, and no recharge to write the counts at the start.
    const auto startAfresh = [&] {
        this->startAfresh(before);
        writeStored(transactionsFile, "{}");
    };
    startAfresh();
    const std::vector<std::string> replaced = taking.replacements();
    restartAt(10);
    ASSERT_EQ(storedCounts(), after);
    // The last counts that the run puts in place hold the jars; until then, nothing was given.
    const auto given = std::find(replaced.rbegin(), replaced.rend(), packagesFile).base() - replaced.begin();
    ASSERT_GT(given, 0);
    for (int rename = 1; rename <= std::ssize(replaced); ++rename) {
        SCOPED_TRACE(fmt::format("killed entering rename {} of {}", rename, replaced[rename - 1]));
        startAfresh();
        taking.killAt(rename);
        restartAt(10);
        EXPECT_EQ(storedCounts(), rename <= given ? before : after);
        EXPECT_EQ(shows(jar), rename <= given);
    }
}

struct Recharge {
    const char* when;
    int freeLives;
    int end; ///< Of the stored period, from the start.
    const char* commands;
    int restart; ///< From the start.
    int freeLivesThen;
    int endThen;
};

TEST_F(EarningKills, AKillAtAnyReplacementAndARestartGiveEachRechargedLifeOnce) {
    ASSERT_TRUE(KilledRun::isPossible());
    const Recharge recharges[]{
        {"a period ends in play", 2, 3, "wait 5\n", 10, 3, 1503},
        {"periods ended while the game was closed", 1, -1600, "wait 1\n", 10, 3, 1400},
        {"periods ended in the background", 2, 3, "wait 1\nbackground\nskip 2000\nforeground\nwait 1\n", 2010,
         4, 3003},
    };
    for (const Recharge& recharge : recharges) {
        SCOPED_TRACE(recharge.when);
        const KilledRun recharging(options, recharge.commands);
        // Whether it was killed before the life was in place or after, the clock alone says what is due.
        const auto expectDue = [&] {
            restartAt(recharge.restart);
            EXPECT_EQ(storedFreeLives(), recharge.freeLivesThen);
            EXPECT_EQ(storedRechargeEnd(), recharge.endThen);
        };
        startAfresh({{"live 01", recharge.freeLives}}, recharge.end);
        const std::vector<std::string> replaced = recharging.replacements();
        ASSERT_THAT(replaced, testing::Contains(packagesFile));
        expectDue();
        for (int rename = 1; rename <= std::ssize(replaced); ++rename) {
            SCOPED_TRACE(fmt::format("killed entering rename {} of {}", rename, replaced[rename - 1]));
            startAfresh({{"live 01", recharge.freeLives}}, recharge.end);
            recharging.killAt(rename);
            expectDue();
        }
    }
}

} // namespace
} // namespace quimbo
