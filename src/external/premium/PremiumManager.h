#pragma once

#include "engine/Date.h"
#include "engine/PerRun.h"
#include "external/premium/PremiumSpecialPackage.h"

#include <string_view>

namespace quimbo {

/// The star thresholds on either side of a star total; the same one twice past the last.
struct StarRange {
    int low = 0;
    int high = 0;

    bool operator==(const StarRange&) const = default;
};

/// The player's economy: what can be owned, how much is, the life that a level holds, the armed aids and
/// the rewards. Lists are in id order unless they say otherwise, and the packages last for the run.
class PremiumManager {
public:
    using Packages = std::vector<PremiumPackage*>;

    // The aids armed for the next attempt.
    static inline RunValue<bool> moveLimit;
    static inline RunValue<bool> timeLimit;
    static inline RunValue<bool> bonusLimit;

    static inline RunValue<int> failCounter; ///< Losses in a row.
    static inline RunValue<int> maxLives;
    static inline RunValue<int> rechargeTime; ///< Seconds for one free life.
    static inline RunValue<int> rewardsValue; ///< How many jars the daily reward offers.
    static inline RunValue<bool> displayDailyReward{true};

    /// Reads the configuration and the owned counts. Throws BadBundle.
    static void init();
    /// True when the counts are on disk.
    static bool savePlayerPackages();

    // Store purchases whose uses are in the counts while the store may still own them, by purchase token.
    // They are written with the counts, so that the file never holds the one without the other.
    static bool isGranted(const std::string& purchaseToken);
    static void noteGranted(const std::string& purchaseToken);
    /// Keeps only these; writes the counts when that forgets any.
    static void keepGrants(const std::vector<std::string>& purchaseTokens);

    // The catalogue. Every type has a package, and the first speaks for the type.
    static Packages getPackages(PackageType type);
    static std::vector<const PremiumSpecialPackage*> getSpecialPackages();
    static std::vector<const Offer*> getShopPackages(); ///< By shop position.
    static std::vector<std::string> getAllProductsIds();
    static std::vector<std::string> getAllProductsIdsForApple();
    static PremiumPackage* getPackageById(std::string_view id);
    static PremiumPackage* getPackageByProductId(std::string_view productId);
    static const PremiumSpecialPackage* getSpecialPackageByProductId(std::string_view productId);
    static std::vector<PackageType> getTypesByProductId(std::string_view productId);
    static PremiumPackage* getNotZeroPackageOfType(PackageType type);
    static bool hasAnyOfType(PackageType type) { return getNotZeroPackageOfType(type) != nullptr; }

    /// The uses owned over all packages of the type.
    static int countOfType(PackageType type);

    // Lives.
    static PremiumPackage& getFreeLivePackage();
    static PremiumPackage& getSmallestLivePackage();
    static Packages getPremiumLivePackages();
    static bool freeLivesAreFull() { return getFreeLivePackage().count >= maxLives; }

    /// The end of the last recharge period whose life the counts hold, while another period follows it;
    /// nothing once the recharge has stopped. The next save writes it with the counts, so that a start
    /// after a kill before the recharger's own file caught up neither gives that life again nor loses
    /// the beat.
    static std::optional<Date> rechargeGranted();
    static void noteRechargeGranted(std::optional<Date> periodEnd);

    /// Takes a life for a level; false when none is left. Only the last one taken can be given back.
    static bool removeLive();
    static void addRemovedLive();
    static void destroyRemovedLive();

    // Aids.
    static void applyPremium(const std::vector<PackageType>& types);
    static void resetLimits();

    /// The seconds or moves that the armed aid adds, or 0.
    static int getLimit();

    /// The ranges of the bonus goals while easy bonuses are armed.
    static std::optional<GoalRange> getBonus();
    static std::optional<GoalRange> getTimeBonus();

    // Rewards.
    /// Pays every star reward that is reached and unpaid; true when there was one.
    static bool applyRewards(int starTotal);
    static StarRange getLevelRange(int starTotal);

    /// Draws a package id, which may name no package.
    static std::string getDailyReward();
    static bool checkIfDailyRewardIsAvailable();
    /// Today's daily reward is in the counts. The next save writes the day with them, and it is that day
    /// which tells whether the reward is due, so a kill can't leave the one without the other.
    static void noteDailyReward();
};

} // namespace quimbo
