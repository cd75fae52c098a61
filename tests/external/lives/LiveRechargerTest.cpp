/*
 * Checks how free lives recharge by moving the clock in play, in the background and between
 * launches, then reading the stored files back. Ends of periods are given in seconds from
 * startDate, so 1500 is one full period after the start. A test writes its counts before launch(),
 * because the launch itself catches up on what has fallen due. A free life taken into a level
 * stays on hold until the level is won or lost, and the cap of five counts it too.
 */
#include "external/lives/LiveRecharger.h"

#include "core/Game.h"
#include "external/premium/PremiumManager.h"
#include "support/EconomyTest.h"

namespace quimbo {
namespace {

class Recharge : public EconomyTest {
protected:
    void stayAway(double seconds) {
        game().engine().deactivate();
        game().wait(seconds);
        game().engine().activate();
    }
};

TEST_F(Recharge, AWinGivesTheLifeBackAndALossStartsAPeriod) {
    launch();
    PremiumManager::removeLive();
    EXPECT_EQ(storedFreeLives(), 4);
    EXPECT_EQ(storedRechargeEnd(), std::nullopt);
    PremiumManager::addRemovedLive();
    // The first call has already returned the held life, so this second one must leave the count
    // at 5.
    PremiumManager::addRemovedLive();
    EXPECT_EQ(storedFreeLives(), 5);

    PremiumManager::removeLive();
    PremiumManager::destroyRemovedLive();
    // Once destroyRemovedLive() has given the life up, nothing is held that could come back, so
    // the count stays at 4 and the period runs.
    PremiumManager::addRemovedLive();
    EXPECT_EQ(storedRechargeEnd(), 1500);
    passTime(1499);
    EXPECT_EQ(storedFreeLives(), 4);
    passTime(1);
    EXPECT_EQ(storedFreeLives(), 5);
    EXPECT_EQ(storedRechargeEnd(), std::nullopt);
}

TEST_F(Recharge, ItStopsOneShortWhileALevelHoldsAFreeLife) {
    writeCounts({{"live 01", 3}});
    launch();
    PremiumManager::removeLive();
    // Three lives less the held one leave 2, and two periods bring 4. The third adds nothing,
    // since the held life may still return as the fifth.
    for (const int expected : {3, 4, 4}) {
        passTime(1500);
        EXPECT_EQ(storedFreeLives(), expected);
    }
    PremiumManager::addRemovedLive();
    EXPECT_EQ(storedFreeLives(), 5);
}

TEST_F(Recharge, ALaunchCatchesUpOnTheStoredBeat) {
    // With 2 lives and an end 100 seconds ago, one life arrives and the next period keeps the
    // beat: 1500 - 100 = 1400. An end 10,000 seconds back covers more than the four missing lives,
    // so no period is left. An end further off than one period, such as 90,000, is cut to 1500.
    const struct {
        int lives, end, livesAfter;
        std::optional<int> endAfter;
    } cases[]{{2, -100, 3, 1400},  {2, 600, 2, 600}, {0, -1500, 2, 1500},
              {1, -10'000, 5, {}}, {7, -100, 7, {}}, {2, 90'000, 2, 1500}};
    for (const auto& [lives, end, livesAfter, endAfter] : cases) {
        SCOPED_TRACE(end);
        quit();
        options.now = startDate;
        writeCounts({{"live 01", lives}}, end);
        launch();
        EXPECT_EQ(storedFreeLives(), livesAfter);
        EXPECT_EQ(storedRechargeEnd(), endAfter);
    }
}

TEST_F(Recharge, WithoutAUsableStoredEndOneLifeComesAtOnce) {
    writeCounts({{"live 01", 2}});
    writeStored(transactionsFile, R"({"rechargeStartDate": "soon"})");
    launch();
    EXPECT_EQ(storedFreeLives(), 3);
    EXPECT_EQ(storedRechargeEnd(), 1500);
}

TEST_F(Recharge, TimeInTheBackgroundCountsOnce) {
    writeCounts({{"live 01", 1}}, 701);
    launch();
    EXPECT_EQ(Game::liveRecharger->getTimeToRechargeAllLives(), 700 + 3 * 1500);
    // The two stays add up to 2301 seconds, past the ends at 701 and 2201, so 1 life becomes 3 and
    // the next end is 3701. Counting the first stay again on the second return would give more.
    stayAway(2300);
    stayAway(1);
    game().wait(0.1);
    EXPECT_EQ(storedFreeLives(), 3);
    EXPECT_EQ(storedRechargeEnd(), 3701);
    stayAway(86'400);
    EXPECT_EQ(storedFreeLives(), 5);
    EXPECT_EQ(Game::liveRecharger->getTimeToRechargeAllLives(), LiveRecharger::notRecharging);
}

TEST_F(Recharge, AClockSetBackDuringPlayLeavesOnePeriodToWait) {
    writeCounts({{"live 01", 2}}, 100);
    launch();
    // The old end at 100 would now be more than a day away, so it is replaced by one period from
    // the new time.
    passTime(-86'400);
    EXPECT_EQ(storedRechargeEnd(), 1500 - 86'400);
    EXPECT_EQ(storedFreeLives(), 2);
    passTime(1500);
    EXPECT_EQ(storedFreeLives(), 3);
}

TEST_F(Recharge, BoughtLivesAboveTheCapOutlastAPeriodsEnd) {
    writeCounts({{"live 01", 4}});
    launch();
    buy("all_in_1");
    buy("all_in_1");
    EXPECT_EQ(Game::liveRecharger->getTimeToRechargeAllLives(), LiveRecharger::notRecharging);
    passTime(1500);
    EXPECT_EQ(storedFreeLives(), 6);
    EXPECT_EQ(storedRechargeEnd(), std::nullopt);
}

} // namespace
} // namespace quimbo
