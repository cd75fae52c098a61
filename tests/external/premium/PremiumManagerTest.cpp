/*
 * Checks how uses of packages are counted, spent, stored and given as rewards, through the static
 * functions of PremiumManager. Where a test needs its own counts or a changed premium.json, it
 * writes them before launch(), and then compares the stored counts or the manager's answers. A
 * second launch() over the same storage shows what outlasts a run. A package with no uses left is
 * absent from storedCounts(), so the expected maps leave it out.
 */
#include "external/premium/PremiumManager.h"

#include "engine/Errors.h"
#include "external/premium/PremiumConfig.h"
#include "support/EconomyTest.h"

namespace quimbo {
namespace {

using enum PackageType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Premium : public EconomyTest {};

TEST_F(Premium, TheFiveStartingLivesAreGivenOnce) {
    launch();
    EXPECT_EQ(storedCounts(), (Counts{{"live 01", 5}}));
    EXPECT_EQ(readStored(packagesFile)["rewards_added"], json(std::vector(7, false)));
    // One life has to go before the second launch: a gift repeated there would change the 4 that
    // is left of 5.
    PremiumManager::removeLive();
    PremiumManager::destroyRemovedLive();
    launch();
    EXPECT_EQ(PremiumManager::getFreeLivePackage().count, 4);
}

TEST_F(Premium, TheCatalogueIsOrderedByIdAndTheShopByPosition) {
    launch();
    // The order is that of the package ids, not of these product ids, so life_small comes before
    // life_03. Packages that share a product each add it, which is why life_01 stands twice.
    EXPECT_THAT(PremiumManager::getAllProductsIds(),
                ElementsAre("all_in_1", "life_small", "life_03", "life_01", "life_01", "move_01", "move_02",
                            "move_03", "premium_01", "premium_02", "premium_03", "time_01", "time_02",
                            "time_03", "all_in_1", "all_in_2", "all_in_3", "waiting_off"));
    std::vector<std::string> shop;
    for (const Offer* offer : PremiumManager::getShopPackages())
        shop.push_back(offer->id);
    EXPECT_THAT(shop, ElementsAre("live 02", "live 04", "waiting off", "time 01", "time 03", "all in 1",
                                  "move 01", "move 03", "all in 2", "premium 01", "premium 03", "all in 3"));
    EXPECT_THAT(PremiumManager::getTypesByProductId("all_in_1"),
                ElementsAre(LIVE_TYPE, TIME_TYPE, MOVE_TYPE, PREMIUM_TYPE));
    EXPECT_THAT(PremiumManager::getTypesByProductId("move_01"), ElementsAre(MOVE_TYPE));
    EXPECT_THAT(PremiumManager::getTypesByProductId("remove_ads"), IsEmpty());
}

TEST_F(Premium, TheConfigurationSaysWhichLivesAreSpentFirst) {
    // C is no known order, so its list is empty and the loop over it spends nothing.
    const std::pair<std::string, std::vector<std::string>> cases[]{
        {"B", {"live 02", "live 100", "live 01"}}, {"A", {"live 01", "live 02", "live 100"}}, {"C", {}}};
    for (const auto& [first, order] : cases) {
        SCOPED_TRACE(first);
        quit();
        Counts left{{"live 01", 1}, {"live 02", 1}, {"live 100", 1}};
        writeCounts(left);
        patchBundle(PremiumConfig::path, "/lives/0/firstLivesToBeSubtracted", first);
        launch();
        for (const std::string& id : order) {
            EXPECT_TRUE(PremiumManager::removeLive());
            // The one use is gone, so the package drops out of the expected counts: after live 02
            // in case B, live 01 and live 100 remain.
            left.erase(id);
            EXPECT_EQ(storedCounts(), left);
        }
        // For A and B all three lives are spent by now. For C they are all still owned, and the
        // call is refused all the same.
        EXPECT_FALSE(PremiumManager::removeLive());
    }
    EXPECT_THAT(traces(), Contains("niepoprawna wartosc firstLivesToBeSubtracted w premium.json"));
}

TEST_F(Premium, AnAidIsArmedOnlyWhenAUseIsOwned) {
    writeCounts({{"move 03", 2}, {"premium 02", 1}});
    launch();
    // No time package is owned, so that aid is reported and stays off, while the other two are
    // still armed and paid for: move 03 goes from 2 to 1, and premium 02 from 1 to none.
    PremiumManager::applyPremium({TIME_TYPE, MOVE_TYPE, PREMIUM_TYPE});
    EXPECT_THAT(traces(), Contains("proba odjecia od zerowej paczki o typie 0"));
    EXPECT_FALSE(PremiumManager::timeLimit);
    EXPECT_EQ(PremiumManager::getLimit(), 15);
    EXPECT_EQ(PremiumManager::getBonus(), (GoalRange{4, 7}));
    EXPECT_EQ(PremiumManager::getTimeBonus(), (GoalRange{1, 3}));
    EXPECT_EQ(storedCounts(), (Counts{{"move 03", 1}}));

    // Each call arms anew. The last premium use is spent, and the limit of 15 armed by the call
    // before doesn't carry over.
    PremiumManager::applyPremium({PREMIUM_TYPE});
    EXPECT_EQ(PremiumManager::getLimit(), 0);
    EXPECT_EQ(PremiumManager::getBonus(), std::nullopt);
}

TEST_F(Premium, EachStarRewardIsPaidOnce) {
    writeCounts({});
    // The "-" ends a JSON pointer past the last element, so the name is appended. An unknown
    // package in a reward must not keep the rest of it from being paid.
    patchBundle(PremiumConfig::path, "/stars/0/rewards/0/-", "no such package");
    launch();
    EXPECT_FALSE(PremiumManager::applyRewards(0));
    // One call pays for every threshold passed so far, among them 1, 37 and 100.
    EXPECT_TRUE(PremiumManager::applyRewards(190));
    EXPECT_EQ(storedCounts(), (Counts{{"move 01", 4}, {"time 01", 4}, {"premium 01", 2}}));
    launch();
    EXPECT_FALSE(PremiumManager::applyRewards(279));
    EXPECT_TRUE(PremiumManager::applyRewards(280));
    EXPECT_EQ(storedCounts(), (Counts{{"move 01", 6}, {"time 01", 4}, {"premium 01", 4}}));

    // A threshold that is just reached is the lower end of its range, as 37 shows. At the last
    // one, 440, both ends are the same.
    const std::pair<int, StarRange> ranges[]{{0, {0, 1}}, {36, {1, 37}}, {37, {37, 100}}, {440, {440, 440}}};
    for (const auto& [stars, range] : ranges)
        EXPECT_EQ(PremiumManager::getLevelRange(stars), range) << stars;
}

TEST_F(Premium, TheDailyRewardComesOnceADayAndItsFirstEntryHalfAsOften) {
    launch();
    std::map<std::string, int> drawn;
    // An eighteenth of the draws is 1000 and a ninth is 2000. The standard deviations are about 31
    // and 42, so the margins of 150 and 200 leave chance little room.
    for (int draw = 0; draw < 18'000; ++draw)
        ++drawn[PremiumManager::getDailyReward()];
    EXPECT_NEAR(drawn["time 01"], 1000, 150);
    EXPECT_NEAR(drawn["move 01"], 2000, 200);

    // With the flag on, the refusal below can only come from the reward just noted. At the end the
    // flag alone refuses one that is due.
    PremiumManager::displayDailyReward = true;
    PremiumManager::noteDailyReward();
    EXPECT_FALSE(PremiumManager::checkIfDailyRewardIsAvailable());
    game().skip(86'400);
    EXPECT_TRUE(PremiumManager::checkIfDailyRewardIsAvailable());
    PremiumManager::displayDailyReward = false;
    EXPECT_FALSE(PremiumManager::checkIfDailyRewardIsAvailable());
}

TEST_F(Premium, DamagedCountsWithoutACopyReadAsZeroAndHugeOnesDoNotOverflow) {
    constexpr int most = PremiumPackage::mostUses;
    // Otherwise the damaged file could be restored from its copy, and its entries would never be
    // read one by one.
    std::filesystem::remove(storagePath(std::string(packagesFile) + ".bak"));
    writeStored(packagesFile,
                R"({"rechargeDate": "2026-01-01T00:00:00Z", "rewards_added": [true, "x"], "later": 7,
        "packages": [7, {"id": 3}, {"id": "gone", "value": 1}, {"id": "live 01", "value": 5},
                     {"id": "time 01", "value": -4}, {"id": "time 02", "value": "many"}, {"id": "time 03"},
                     {"id": "live 02", "value": 2147483646}, {"id": "live 100", "value": 1e30}]})");
    launch();
    // Adds to a count of 2147483646, one short of the largest 32-bit int, so the sum must stop at
    // mostUses.
    buy("life_small");
    EXPECT_EQ(storedCounts(), (Counts{{"live 01", 5}, {"live 02", most}, {"live 100", most}}));
    EXPECT_EQ(PremiumManager::countOfType(LIVE_TYPE), most);
    // The stored true marks the first reward as paid. The "x" after it is no boolean and counts as
    // unpaid, so 37 stars still earn the second.
    EXPECT_FALSE(PremiumManager::applyRewards(1));
    EXPECT_TRUE(PremiumManager::applyRewards(37));
    EXPECT_EQ(readStored(packagesFile)["later"], 7);
}

TEST_F(Premium, AConfigurationThatTheGameCannotRelyOnIsABadBundleFile) {
    const json shipped = readBundled(PremiumConfig::path);
    // Keeps live 01 whatever the prefix, so that without("live") takes away just the other lives.
    const auto without = [&](const std::string& prefix) {
        json rows = json::array();
        for (const json& row : shipped["packages"])
            if (!row["id"].get<std::string>().starts_with(prefix) || row["id"] == "live 01")
                rows.push_back(row);
        return rows;
    };
    // Among the faults are an id used twice and a third star threshold of 5, which is below the
    // second, 37.
    const std::pair<std::string, json> faults[]{
        {"/packages", without("live")},       {"/packages", without("move")},
        {"/packages/1/id", "live 01"},        {"/packages/11/rangeValue", json::array()},
        {"/special_packages", json::array()}, {"/stars/0/levels/2", 5},
        {"/lives/0/rechargeTime", 0},         {"/lives/0/dailyRewards", json::array()}};
    for (const auto& [pointer, value] : faults) {
        // Puts the shipped file back first, so that each launch meets one fault alone.
        replaceInBundle(PremiumConfig::path, shipped.dump());
        patchBundle(PremiumConfig::path, pointer, value);
        EXPECT_THAT([this] { launch(); }, testing::ThrowsMessage<BadBundle>(HasSubstr("premium.json")))
            << pointer;
    }
    EXPECT_FALSE(exists(storagePath(transactionsFile)));
}

} // namespace
} // namespace quimbo
