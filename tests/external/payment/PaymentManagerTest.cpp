/*
 * Follows purchases and restores from the billing answer to the stored files, the events and the
 * windows. Products sold at the shop are checked from one table of expected grants, while level
 * packages, restores, unreadable answers and damaged files have tests of their own. Both the
 * transactions file and the package counts are read back from storage, so a grant held only in
 * memory would fail.
 */
#include "external/payment/PaymentManager.h"

#include "content/LevelPackage.h"
#include "external/premium/StarWindow.h"
#include "support/EconomyTest.h"

namespace quimbo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class Payment : public EconomyTest {};

// One row of the table: the uses by package id that a product adds to empty counts, and the values
// that its purchase leaves under "noads" and "nolevels".
struct Grant {
    std::string product;
    std::map<std::string, int> uses;
    int noAds = 0;
    int noLevels = 0;

    // GoogleTest finds this through the argument's type and names a failing row by its product
    // instead of dumping its bytes.
    friend void PrintTo(const Grant& grant, std::ostream* out) { *out << grant.product; }
};

std::map<std::string, int> ofEach(int uses) {
    return {{"live 100", uses}, {"time 02", uses}, {"move 02", uses}, {"premium 02", uses}};
}

class Grants : public EconomyTest, public testing::WithParamInterface<Grant> {};

TEST_P(Grants, AreStoredBeforeTheScreensHearOfThem) {
    const Grant& grant = GetParam();
    writeCounts({});
    launch();
    Owner screen;
    int heard = 0;
    // The files are read inside the listener, so the grant must be on disk before the event goes
    // out. A screen that reacts by reading the counts relies on that order.
    PaymentManager::instance().EVENT_PURCHASE_SUCCESS.add(screen, [&](const std::string& productId) {
        ++heard;
        EXPECT_EQ(productId, grant.product);
        EXPECT_EQ(storedCounts(), grant.uses);
        EXPECT_EQ(readStored(transactionsFile)["noads"], grant.noAds);
        EXPECT_EQ(readStored(transactionsFile)["nolevels"], grant.noLevels);
    });
    buy(grant.product);
    // Without this count the test would pass even if the listener, and all the checks in it, never
    // ran.
    EXPECT_EQ(heard, 1);
}

// A product left out of this table goes unchecked. The flags are compared exactly, so a row
// without them also proves that the purchase does not switch off ads or waiting.
const Grant shipped[]{
    {"remove_ads", {}, 1, 0},
    {"waiting_off", {}, 0, 1},
    {"life_01", {{"live 100", 1}}},
    {"life_small", {{"live 02", 5}}},
    {"life_03", {{"live 04", 20}}, 1, 1},
    {"time_01", {{"time 01", 2}}},
    {"time_02", {{"time 02", 1}}},
    {"time_03", {{"time 03", 15}}, 1, 1},
    {"move_01", {{"move 01", 2}}},
    {"move_02", {{"move 02", 1}}},
    {"move_03", {{"move 03", 15}}, 1, 1},
    {"premium_01", {{"premium 01", 2}}},
    {"premium_02", {{"premium 02", 1}}},
    {"premium_03", {{"premium 03", 15}}, 1, 1},
    {"all_in_1", {{"live 01", 1}, {"live 100", 5}, {"time 02", 5}, {"move 02", 5}, {"premium 02", 5}}, 1, 1},
    {"all_in_2", ofEach(10), 1, 1},
    {"all_in_3", ofEach(20), 1, 1},
};
INSTANTIATE_TEST_SUITE_P(Shipped, Grants, testing::ValuesIn(shipped));

TEST_F(Payment, ALevelPackageIsRecordedInBothFilesAndEndsTheWait) {
    launch();
    // Sets up a running wait for level 17, with its date, its stored level and the level in
    // memory. Buying a package must clear all three and cancel the notification.
    PaymentManager::saveUnlockDate(dateText(startDate));
    PaymentManager::saveUnlockedLevel(17);
    StarWindow::levelToUnlock = 17;
    const json file = readBundled(LevelPackage::path);
    json names = json::array();
    for (const json& row : file["packages"]) {
        buy(row["name"]);
        names.push_back(row["name"]);
    }
    // Buying the first package again must not add its name a second time to either list.
    buy(names[0]);
    EXPECT_EQ(readStored("save.json")["packagesPurchased"], names);
    EXPECT_EQ(readStored(transactionsFile), (json{{"packages", names},
                                                  {"noads", 0},
                                                  {"nolevels", 0},
                                                  {"unlockDate", "empty"},
                                                  {"unlockedLevel", 0},
                                                  {"dailyReward", "empty"}}));
    EXPECT_EQ(StarWindow::levelToUnlock, StarWindow::none);
    EXPECT_THAT(traces(), Contains("cancel free level notification"));
}

// The answer holds a consumable, a lasting product and a level package. Only the last two take
// effect, or each restore would hand out the five lives of "life_small" again.
TEST_F(Payment, ARestoreGrantsOnlyWhatLasts) {
    writeCounts({});
    launch();
    PaymentManager::instance().onRestoreInfoReceived(R"({"purchases": [
        {"productId": "life_small"}, {"productId": "remove_ads"}, {"productId": "quimbolevel17"}]})");
    EXPECT_TRUE(PaymentManager::adsDisabled());
    EXPECT_TRUE(PaymentManager::hasPackage("quimbolevel17"));
    EXPECT_THAT(storedCounts(), IsEmpty());
    EXPECT_FALSE(shows("YAY! ALL PRODUCTS RESTORED!"));
}

TEST_F(Payment, OnIosARestoreIsAskedForAndAnsweredWithAWindow) {
    options.game.device = DeviceKind::Ios;
    launch(1);
    // On this device the launch alone does not ask the store for purchases. The request comes from
    // restoreTransactions().
    EXPECT_THAT(calls("billing"), testing::Not(Contains("loadPlayerInventory[]")));
    PaymentManager::restoreTransactions();
    // The store answers after a delay, so the window is looked for only once that has passed.
    game().wait(0.25);
    EXPECT_TRUE(shows("SORRY, NO PRODUCTS TO RESTORE"));

    buy("remove_ads");
    PaymentManager::restoreTransactions();
    game().wait(0.25);
    EXPECT_FALSE(shows("SORRY, NO PRODUCTS TO RESTORE"));
    EXPECT_TRUE(shows("YAY! ALL PRODUCTS RESTORED!"));
    // Empties the record of sounds, so that the check below sees only what the swipe causes.
    sounds();
    // A swipe that begins on the button closes the window too, but without a sound.
    game().swipe(boundsOf("butt_ok_OFF").centre(), {1, 1});
    EXPECT_FALSE(shows("YAY! ALL PRODUCTS RESTORED!"));
    EXPECT_THAT(sounds(), IsEmpty());
}

TEST_F(Payment, AnAnswerThatCannotBeUnderstoodIsOnlyTraced) {
    launch(1);
    PaymentManager& manager = PaymentManager::instance();
    Owner screen;
    // A generic lambda, because the three events pass arguments of different types.
    const auto fail = [](const auto&) { ADD_FAILURE() << "a screen was told"; };
    manager.EVENT_PURCHASE_SUCCESS.add(screen, fail);
    manager.EVENT_RESTORE_INFO_RECEIVED.add(screen, fail);
    manager.EVENT_PRODUCT_INFO_RECEIVED.add(screen, fail);
    // Each text goes to all three handlers, hence three traces a round. In the last one a good
    // "remove_ads" stands beside an empty entry, and the whole answer is refused: ads are still on
    // at the end.
    for (const char* text : {"", "remove_ads", "[]", R"({"productId": 7, "details": 7, "purchases": 7})",
                             R"({"details": ["{"], "purchases": [{"productId": "remove_ads"}, {}]})"}) {
        manager.onPurchaseSuccess(text);
        manager.onRestoreInfoReceived(text);
        manager.onProductInfoReceived(text);
        EXPECT_THAT(traces(), Contains(HasSubstr("can't be understood")).Times(3)) << text;
    }
    EXPECT_FALSE(PaymentManager::adsDisabled());
}

TEST_F(Payment, DamagedTransactionsReadAsAbsentAndTheOthersStay) {
    // Each value is judged alone: "noads" is sound and keeps its 1, while -17 reads as 0 and
    // "tomorrow" as "empty". The broken "packages" becomes a new list at the next purchase, and
    // the unknown "later" must survive that rewrite.
    writeStored(transactionsFile, R"({"packages": 3, "noads": 1, "nolevels": "yes", "unlockDate": "tomorrow",
                                      "unlockedLevel": -17, "dailyReward": 5, "later": 7})");
    launch();
    EXPECT_TRUE(PaymentManager::adsDisabled());
    EXPECT_FALSE(PaymentManager::premiumLevelsDisabled());
    EXPECT_EQ(PaymentManager::unlockDate(), "empty");
    EXPECT_EQ(PaymentManager::unlockedLevel(), 0);
    EXPECT_EQ(PaymentManager::getDailyRewardDate(), "empty");
    buy("quimbolevel17");
    EXPECT_EQ(readStored(transactionsFile)["packages"], json::array({"quimbolevel17"}));
    EXPECT_EQ(readStored(transactionsFile)["later"], 7);
}

} // namespace
} // namespace quimbo
