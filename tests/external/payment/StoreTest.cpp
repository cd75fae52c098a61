/*
 * Runs the payment code against the local store and checks both sides: the billing calls that go
 * out and the events that come back. A consumable travels from purchase through an inventory load
 * to its consumption, and only then is it granted, so the tests break that path with faults,
 * relaunches and overlapping restores. Several tests start listening after the first restore,
 * which would otherwise mix its own calls and events with theirs.
 */
#include "device/Device.h"
#include "device/local/LocalBilling.h"
#include "external/payment/PaymentManager.h"
#include "external/premium/PremiumManager.h"
#include "support/EconomyTest.h"

namespace quimbo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

/// The bridge to Google Play against the local store.
class Store : public EconomyTest {
protected:
    // Written before any launch, so each test starts from empty counts and can compare them whole.
    Store() { writeCounts({}); }

    // The cast to a reference throws std::bad_cast if another kind of billing is in place, so a
    // wrong setup fails at once.
    static LocalBilling& store() { return dynamic_cast<LocalBilling&>(*device().billing); }

    /// Launches, lets the first restore pass and notes the events from then on.
    void launchAndListen() {
        launch(1);
        // Drops the calls made during the launch, since the tests compare the list of billing
        // calls exactly.
        game().log().take();
        PurchaseEvents& events = PaymentManager::instance();
        const auto note = [this](const std::string& text) { heard.push_back(text); };
        events.EVENT_PURCHASE_SUCCESS.add(owner, note);
        events.EVENT_PURCHASE_ERROR.add(owner, note);
        events.EVENT_RESTORE_INFO_RECEIVED.add(owner, [note](const std::vector<RestoredPurchase>& purchases) {
            note("restored " + std::to_string(purchases.size()));
        });
    }

    std::vector<std::string> heard;
    Owner owner;
};

TEST_F(Store, AConsumableIsConsumedAndRemoveAdsStaysOwned) {
    launchAndListen();
    buy("remove_ads");
    buy("move_01");
    // Only "move_01" leads to further calls: a load finds it, it is consumed, and a second load
    // reports what is left. That is "remove_ads" alone, hence "restored 1".
    EXPECT_THAT(calls("billing"),
                ElementsAre(R"(purchaseItem["remove_ads"])", R"(purchaseItem["move_01"])",
                            "loadPlayerInventory[]", R"(consumeItem["move_01"])", "loadPlayerInventory[]"));
    EXPECT_THAT(heard, ElementsAre("remove_ads", "move_01", "restored 1"));

    quit();
    // With the local record gone, only the store still knows of the purchase, and the restore at
    // launch must bring it back.
    remove(storagePath(transactionsFile));
    launch(1);
    EXPECT_TRUE(PaymentManager::adsDisabled());
}

TEST_F(Store, APurchaseIsGrantedExactlyOnceWhereverARelaunchCutsIn) {
    int bought = 0;
    launch();
    // The delays let the relaunch cut in at different points between the sale and the grant. Each
    // round must add exactly 2 moves, so the counts run 2, 4, 6, 8, whichever run does the
    // granting.
    for (const double secondsAfterBuy : {0.0, 0.06, 0.11, 0.16}) {
        PaymentManager::makePurchase("move_01");
        game().press("Buy");
        game().wait(secondsAfterBuy);
        launch(1);
        EXPECT_EQ(storedCounts(), (Counts{{"move 01", 2 * ++bought}})) << secondsAfterBuy;
    }
}

TEST_F(Store, AnEarlyNetworkReportWaitsForTheSave) {
    writeSave(16);
    writeStored(inventoryFile, R"({"owned": ["quimbolevel17"]})");
    launch(0);
    // Reports the network before the save has loaded. The report must be kept rather than acted on
    // or lost: no inventory call goes out now, but one does before the monitor's first report.
    device().connectivity->onStatus.dispatch(true);
    EXPECT_THAT(calls("billing"), testing::Not(Contains("loadPlayerInventory[]")));
    game().wait(0.19); // Until just before the monitor's own first report.
    EXPECT_THAT(calls("billing"), Contains("loadPlayerInventory[]"));
    game().wait(1);
    EXPECT_EQ(readStored("save.json")["packagesPurchased"], json::array({"quimbolevel17"}));
    // The 16 finished levels show that the early package was added to the loaded save and did not
    // replace it.
    EXPECT_EQ(readStored("save.json")["levelsFinished"], 16);
}

TEST_F(Store, ItemsWhoseConsumeFailedAreGrantedInOrderWhenTheNetworkReturns) {
    launchAndListen();
    store().faults.consume = true;
    buy("move_01");
    buy("life_small");
    // Assigning the whole struct also clears the consume fault, so this time it is the inventory
    // load that fails.
    store().faults = {.inventory = true};
    reconnect();
    EXPECT_THAT(heard, IsEmpty());

    store().faults = {};
    reconnect();
    reconnect();
    // The first reconnection grants both items in the order of purchase before it reports 0 left.
    // The second finds nothing to grant and only reports.
    EXPECT_THAT(heard, ElementsAre("move_01", "life_small", "restored 0", "restored 0"));
    EXPECT_EQ(storedCounts(), (Counts{{"live 02", 5}, {"move 01", 2}}));
}

TEST_F(Store, TwoRestoresAtOnceGrantAnItemOnce) {
    launchAndListen();
    PaymentManager::makePurchase("move_01");
    game().press("Buy");
    // Both restores are asked for while the sale is still under way, so they may meet the same
    // item. It must still count once, as 2 moves.
    PaymentManager::restoreTransactions();
    PaymentManager::restoreTransactions();
    game().wait(1);
    EXPECT_EQ(storedCounts(), (Counts{{"move 01", 2}}));
}

TEST_F(Store, ACancelAnUnknownProductAndAnOwnedOneFailWithANumberAndAMessage) {
    writeStored(inventoryFile, R"({"owned": ["remove_ads"]})");
    launchAndListen();
    PaymentManager::makePurchase("life_small");
    EXPECT_TRUE(shows("$ 0.99"));
    press({"Cancel"});
    PaymentManager::makePurchase("moon");
    PaymentManager::makePurchase("remove_ads");
    game().wait(0.25);
    // The answers keep the order of the requests, and each starts with a number that a listener
    // can read before the message.
    EXPECT_THAT(heard,
                ElementsAre(MatchesRegex("[0-9]+ .*canceled."), MatchesRegex("[0-9]+ .*doesn't sell.*"),
                            MatchesRegex("[0-9]+ .*already owned.")));
    EXPECT_FALSE(shows("Buy"));
    EXPECT_THAT(storedCounts(), IsEmpty());
}

TEST_F(Store, ItPricesEachProductOnceCheapestFirst) {
    launch();
    std::vector<ProductInfo> list;
    PaymentManager::instance().EVENT_PRODUCT_INFO_RECEIVED.add(owner, [&](const auto& got) { list = got; });
    store().faults.details = true;
    PaymentManager::getProductsInfo(PremiumManager::getAllProductsIds());
    game().wait(0.25);
    // A failed request raises no event with an empty list: the listener has not filled anything
    // in.
    EXPECT_THAT(list, IsEmpty());

    store().faults = {};
    PaymentManager::getProductsInfo(PremiumManager::getAllProductsIds());
    game().wait(0.25);
    ASSERT_EQ(list.size(), 16u);
    // std::stod would throw on a price that does not start with a number, so this also checks that
    // each one was split from its currency.
    EXPECT_TRUE(
        std::ranges::is_sorted(list, {}, [](const ProductInfo& info) { return std::stod(info.price); }));
}

TEST_F(Store, WithoutBillingRequestsAreDropped) {
    patchBundle(LocalBilling::priceListPath, "/supported", false);
    // Covers a device whose billing reports itself unsupported and one of no known kind. In both,
    // a purchase, a price request and a returning network must cause neither a call nor an event.
    for (const auto kind : {DeviceKind::Android, DeviceKind::None}) {
        options.game.device = kind;
        launchAndListen();
        PaymentManager::makePurchase("life_small");
        PaymentManager::getProductsInfo({"life_small"});
        reconnect();
        EXPECT_THAT(calls("billing"), IsEmpty());
        EXPECT_THAT(heard, IsEmpty());
    }
}

} // namespace
} // namespace quimbo
