#include "support/EconomyTest.h"
#include "support/KilledRun.h"

#include <fmt/core.h>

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

} // namespace
} // namespace quimbo
