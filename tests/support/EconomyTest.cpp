/*
 * Prepares and reads the two storage files that hold a player's packages and the recharge period,
 * and drives the store and the clock around them. Dates are counted from `startDate` or
 * `options.now`, so a test can state them in seconds. Counts are written before a launch, and read
 * back once the game has stored its own.
 */
#include "support/EconomyTest.h"

#include "external/payment/PaymentManager.h"
#include "external/premium/PremiumConfig.h"

namespace quimbo {

void EconomyTest::writeCounts(const Counts& counts, int secondsToNextLife) const {
    const json premium = readBundled(PremiumConfig::path);
    json packages = json::array(); // As the game writes them: one for every package, 0 unless told.
    for (const json& package : premium["packages"]) {
        const auto count = counts.find(package["id"].get<std::string>());
        packages.push_back({{"id", package["id"]}, {"value", count == counts.end() ? 0 : count->second}});
    }
    writeStored(packagesFile, json{{"packages", packages}, {"rechargeDate", dateText(startDate)}}.dump());
    // The key says start, but the value is the end of the period: with 1500 seconds to go it lies
    // 25 minutes after `options.now`, which must be set.
    const Date end = *options.now + std::chrono::seconds(secondsToNextLife);
    writeStored(transactionsFile, json{{"rechargeStartDate", dateText(end)}}.dump());
}

EconomyTest::Counts EconomyTest::storedCounts() const {
    const json stored = readStored(packagesFile);
    Counts counts;
    for (const json& entry : stored.at("packages"))
        if (entry.at("value") != 0) counts[entry.at("id")] = entry.at("value");
    return counts;
}

std::optional<int> EconomyTest::storedRechargeEnd() const {
    const auto end = parseDate(readStored(transactionsFile).value("rechargeStartDate", ""));
    // A date that is absent or can't be read gives no value, which keeps it apart from an end at 0
    // seconds.
    if (!end) return std::nullopt;
    return int(std::chrono::floor<std::chrono::seconds>(*end - startDate).count());
}

void EconomyTest::confirmPurchase() {
    game().press("Buy");
    game().wait(0.5);
}

void EconomyTest::buy(const std::string& productId) {
    PaymentManager::makePurchase(productId);
    confirmPurchase();
}

void EconomyTest::reconnect() {
    game().network(false);
    // The game has to run for a moment offline before the network returns.
    game().wait(0.1);
    game().network(true);
    game().wait(0.5);
}

void EconomyTest::passTime(double seconds) {
    game().skip(seconds);
    game().wait(0.001);
}

void EconomyTest::patchBundle(const std::string& path, const std::string& pointer, const json& value) {
    json file = readBundled(path);
    // A JSON pointer such as `/packages/0/id` reaches into nested values; a last key that doesn't
    // exist yet is added.
    file[json::json_pointer(pointer)] = value;
    replaceInBundle(path, file.dump());
}

} // namespace quimbo
