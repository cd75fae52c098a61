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

} // namespace
} // namespace quimbo
