/*
 * Loads the player's counts, paid rewards, granted purchases and dates into the shared premium
 * state, and writes them back together. At start the configuration comes first, because stored
 * counts are matched to its packages and the reward flags to its thresholds. Damaged values are
 * first mended from a copy where possible; what remains unusable is put in doubt and replaced, and
 * the start ends with a save. The functions for grants change the same state, so a purchase token
 * and the uses it paid for can reach the file in one write.
 */
#include "external/premium/PremiumManager.h"

#include "engine/Runtime.h"
#include "external/payment/PaymentManager.h"
#include "external/premium/PremiumState.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace quimbo {
namespace {

using nlohmann::json;

constexpr const char* countsKey = "packages";
constexpr const char* rewardsKey = "rewards_added";
constexpr const char* firstRunKey = "rechargeDate";
constexpr const char* grantedKey = "granted_purchases";
constexpr const char* dailyRewardKey = "dailyReward";
constexpr const char* rechargeGrantedKey = "rechargeGranted";

// Reads a count as a real number and clamps it before the cast, so a huge value can't overflow the
// int. -3 becomes 0 and 2.9 becomes 2. A missing or non-numeric count becomes 0 and puts the store
// in doubt.
int storedCount(LocalStore& store, JsonView entry, const std::string& id) {
    const auto value = entry.find("value");
    if (!value) {
        store.doubt("the count of " + id + " is missing");
        return 0;
    }
    if (!value->json().is_number()) {
        store.doubt("the count of " + id + " is not a number");
        return 0;
    }
    return static_cast<int>(std::clamp<double>(value->json().get<double>(), 0, PremiumPackage::mostUses));
}

/// Every row that the game writes has an id and a number, so one without is damage.
void checkCounts(JsonView counts) {
    for (const JsonView entry : counts.items()) {
        entry["id"].asText();
        entry["value"].asReal(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
    }
}

// Numbers are accepted beside booleans, as loadRewardFlags() also reads 1 as true.
void checkRewardFlags(JsonView flags) {
    for (const JsonView flag : flags.items())
        if (!flag.json().is_boolean() && !flag.json().is_number()) flag.reject("is no truth value");
}

void loadCounts(LocalStore& store) {
    store.mendFromCopy(countsKey, checkCounts);
    for (const JsonView entry : store.findItems(countsKey)) {
        const auto id = entry.json().is_object() ? entry.find("id") : std::nullopt;
        if (!id || !id->json().is_string()) {
            store.doubt("a count has no id");
            continue;
        }
        // An id that names no package is passed over, and the next save drops it, since only
        // configured packages are written.
        if (PremiumPackage* package = PremiumManager::getPackageById(id->asText()))
            package->count = storedCount(store, entry, id->asText());
    }
}

// Appends to the list, so it relies on rewardsAdded being empty beforehand.
void loadRewardFlags(PremiumState& state) {
    state.store.mendFromCopy(rewardsKey, checkRewardFlags);
    for (const JsonView flag : state.store.findItems(rewardsKey)) {
        if (!flag.json().is_boolean() && !flag.json().is_number())
            state.store.doubt("a reward flag is no truth value");
        // Only true and 1 count as paid. Another number, such as 0 or 2, leaves the reward unpaid.
        state.rewardsAdded.push_back(flag.json() == true || flag.json() == 1);
    }
    // Adds unpaid flags for new thresholds but never cuts any off. Two flags with five thresholds
    // become five, the last three false; seven flags stay seven.
    state.rewardsAdded.resize(std::max(state.rewardsAdded.size(), state.config.starRewards.size()));
}

void loadGrants(PremiumState& state) {
    // A purchase granted is never granted again for damage to its record.
    state.store.mendFromCopy(grantedKey, expect::texts);
    for (const JsonView token : state.store.findItems(grantedKey))
        if (token.json().is_string()) state.grantedPurchases.push_back(token.asText());
}

/// Files from before the day was kept with the counts have it only with the transactions.
std::string storedDailyRewardDay(LocalStore& store) {
    const auto day = store.findText(dailyRewardKey);
    if (!day) return PaymentManager::getDailyRewardDate();
    // The day is stored without a time, so one is added to test it as a full date. A day that
    // fails the test becomes noDate.
    return parseDate(*day + "T00:00:00Z") ? *day : PaymentManager::noDate;
}

void loadMarks(PremiumState& state) {
    state.dailyRewardDay = storedDailyRewardDay(state.store);
    state.rechargeGranted = parseDate(state.store.findText(rechargeGrantedKey).value_or(""));
}

} // namespace

// A single entry with an id is enough to pass. This asks only whether the file holds counts at
// all; the values are judged while loading.
void checkStoredCounts(JsonView stored) {
    const JsonView counts = stored[countsKey];
    const auto hasId = [](const nlohmann::json& entry) { return entry.is_object() && entry.contains("id"); };
    if (!counts.json().is_array() || std::ranges::none_of(counts.json(), hasId))
        counts.reject("holds no counts");
}

void PremiumManager::init() {
    PremiumState& state = premiumState();
    readBundleJson(PremiumConfig::path, [&](JsonView file) { state.config = PremiumConfig::fromJson(file); });
    maxLives = state.config.maxLives;
    rechargeTime = state.config.rechargeTime;
    rewardsValue = state.config.rewardsValue;

    // These three questions must be asked before the lines below write to the store, or a first
    // run would no longer look like one.
    const bool firstRun = !parseDate(state.store.findText(firstRunKey).value_or(""));
    const bool isBlank = !state.store.find(countsKey) && !state.store.find(rewardsKey);
    // An older file gets the day now, before a daily reward can be taken on the strength of it.
    const bool lacksDay = !state.store.find(dailyRewardKey);
    if (firstRun) {
        state.store.set(firstRunKey, dateText(now()));
        // Fills up the free lives on a first run. Counts are loaded afterwards, so a stored count
        // of free lives still replaces this one.
        getFreeLivePackage().addPackage(maxLives);
    }
    loadCounts(state.store);
    loadRewardFlags(state);
    loadGrants(state);
    loadMarks(state);
    // A value that couldn't be used, nor taken from the copy, is not carried on to the next start.
    if (firstRun || isBlank || lacksDay || state.store.isInDoubt()) savePlayerPackages();
}

// Sets every value first and flushes once at the end, so that counts, rewards, grants and dates
// belong to the same moment. Flushing in between could leave a purchase recorded without its uses,
// or the uses without their record.
bool PremiumManager::savePlayerPackages() {
    PremiumState& state = premiumState();
    json counts = json::array();
    for (const PremiumPackage& package : state.config.packages)
        counts.push_back({{"id", package.id}, {"value", package.count}});
    state.store.set(countsKey, std::move(counts));
    state.store.set(rewardsKey, state.rewardsAdded);
    state.store.set(grantedKey, state.grantedPurchases);
    state.store.set(dailyRewardKey, state.dailyRewardDay);
    state.store.set(rechargeGrantedKey, state.rechargeGranted ? dateText(*state.rechargeGranted) : "");
    return state.store.flush();
}

bool PremiumManager::isGranted(const std::string& purchaseToken) {
    return std::ranges::count(premiumState().grantedPurchases, purchaseToken) > 0;
}

// Changes memory only. The caller has to save for the token to outlast the run, ideally in the
// same save as the uses it paid for.
void PremiumManager::noteGranted(const std::string& purchaseToken) {
    if (!isGranted(purchaseToken)) premiumState().grantedPurchases.push_back(purchaseToken);
}

// Removes tokens but never adds any. With A and B noted, keeping B and C leaves just B. When
// nothing is forgotten, the file isn't written.
void PremiumManager::keepGrants(const std::vector<std::string>& purchaseTokens) {
    const auto forgotten = std::erase_if(premiumState().grantedPurchases, [&](const std::string& token) {
        return std::ranges::count(purchaseTokens, token) == 0;
    });
    if (forgotten > 0) savePlayerPackages();
}

} // namespace quimbo
