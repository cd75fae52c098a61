/*
 * Keeps purchases, switches, the unlock wait and the reward and recharge dates in one local store
 * per run. `loadTransactions` mends the stored values and fills in defaults at the start; after
 * that each setter goes through `write`, which changes one key and flushes at once. The getters
 * still check what they read and fall back to an "unset" value, so a missing or odd entry doesn't
 * reach the callers.
 */
#include "content/Content.h"
#include "engine/LocalStore.h"
#include "engine/PerRun.h"
#include "engine/Runtime.h"
#include "external/payment/PaymentManager.h"

#include <nlohmann/json.hpp>

namespace quimbo {
namespace {

using nlohmann::json;

constexpr const char* packagesKey = "packages";
constexpr const char* noAdsKey = "noads";
constexpr const char* noLevelsKey = "nolevels";
constexpr const char* unlockDateKey = "unlockDate";
constexpr const char* unlockedLevelKey = "unlockedLevel";
constexpr const char* dailyRewardKey = "dailyReward";
constexpr const char* rechargeEndKey = "rechargeStartDate"; // Despite its name.

struct Transactions : LocalStore {
    Transactions() : LocalStore("QUIMBO_TRANSACTIONS") {}
};

LocalStore& store() {
    return perRun<Transactions>();
}

// The result of the flush isn't passed on; a caller that must know whether the change is on disk
// asks `storeTransactions`.
void write(const char* key, json value) {
    store().set(key, std::move(value));
    store().flush();
}

// Takes both numbers and booleans: 1 and true are on, while 0, false, a text or a missing key are
// off.
bool isOn(const char* key) {
    const auto found = store().find(key);
    return found && (found->json().is_number() ? found->json() != 0 : found->json() == true);
}

// The stored "empty" is no date either, so it ends up as `absent` like any unreadable text.
std::string dateOr(const char* key, const char* absent) {
    const std::string text = store().findText(key).value_or("");
    return parseDate(text) ? text : absent;
}

/// The ids of a list that the copy couldn't mend; the rest is left out of every later write.
void keepTextsOf(const char* key) {
    json texts = json::array();
    const std::vector<JsonView> items = store().findItems(key);
    for (const JsonView item : items)
        if (item.json().is_string()) texts.push_back(item.json());
    // Writes only if something was left out: ["a", 5, "b"] keeps two of three items and is written
    // as ["a", "b"], while an intact list costs no write.
    if (texts.size() != items.size()) write(key, std::move(texts));
}

} // namespace

void PaymentManager::loadTransactions() {
    // A purchase is never undone by damage to its record, nor is any other value that the game wrote.
    // All are read now, so that the start that finds the damage mends it before a write carries it on.
    for (const char* key : {noAdsKey, noLevelsKey})
        store().mendOrDrop(key, expect::truth);
    store().mendFromCopy(packagesKey, expect::texts);
    keepTextsOf(packagesKey);
    store().mendOrDrop(unlockedLevelKey, expect::whole);
    for (const char* key : {unlockDateKey, dailyRewardKey, rechargeEndKey})
        store().mendOrDrop(key, expect::text);
    // The recharge end has no default here, as `loadRechargeFinishDate` reads a missing key as an
    // empty text.
    const std::pair<const char*, json> defaults[]{
        {packagesKey, json::array()}, {noAdsKey, 0},         {noLevelsKey, 0},
        {unlockDateKey, noDate},      {unlockedLevelKey, 0}, {dailyRewardKey, noDate}};
    // Runs after the mending, so that a key which is absent by then gets its default in the same
    // start.
    for (const auto& [key, value] : defaults)
        if (!store().find(key)) write(key, value);
}

bool PaymentManager::storeTransactions() {
    return store().isStored() || store().flush();
}

bool PaymentManager::adsDisabled() {
    return isOn(noAdsKey);
}

void PaymentManager::disableAds() {
    write(noAdsKey, 1);
}

bool PaymentManager::premiumLevelsDisabled() {
    return isOn(noLevelsKey);
}

void PaymentManager::disablePremiumLevels() {
    write(noLevelsKey, 1);
}

bool PaymentManager::hasPackage(const std::string& productId) {
    return std::ranges::any_of(store().findItems(packagesKey),
                               [&](JsonView id) { return id.json() == productId; });
}

void PaymentManager::addPackage(const std::string& productId) {
    // Restores grant the same package again and again; a known id ends here without a second entry
    // or a write.
    if (hasPackage(productId)) return;
    json ids = json::array();
    for (const JsonView id : store().findItems(packagesKey))
        ids.push_back(id.json());
    ids.push_back(productId);
    write(packagesKey, std::move(ids));
}

void PaymentManager::joinLevelPackages() {
    // Copied before the first loop adds to the save, so the second loop passes on only what the
    // save held itself. With a, b in the store and b, c in the save, the save gains a and the
    // store gains c.
    const std::vector<std::string> saved = Content::playerData().packagesPurchased;
    for (const JsonView id : store().findItems(packagesKey))
        if (id.json().is_string() && !Content::checkIfPackagePurchased(id.asText()))
            Content::playerData().packagesPurchased.push_back(id.asText()); // The start-up writes the save.
    for (const std::string& productId : saved)
        addPackage(productId);
}

std::string PaymentManager::unlockDate() {
    return dateOr(unlockDateKey, noDate);
}

void PaymentManager::saveUnlockDate(const std::string& date) {
    write(unlockDateKey, date);
}

int PaymentManager::unlockedLevel() {
    // A missing or negative level counts as 0, which means none.
    return std::max(store().findInt(unlockedLevelKey).value_or(0), 0);
}

void PaymentManager::saveUnlockedLevel(int level) {
    write(unlockedLevelKey, level);
}

std::string PaymentManager::loadRechargeFinishDate() {
    return dateOr(rechargeEndKey, "");
}

void PaymentManager::saveRechargeFinishDate(const std::string& date) {
    write(rechargeEndKey, date);
}

std::string PaymentManager::getDailyRewardDate() {
    const std::string day = store().findText(dailyRewardKey).value_or("");
    // Only the day is stored, so a midnight time is added to make a full date for the check.
    // "empty" or a missing value fails it and gives `noDate`.
    return parseDate(day + "T00:00:00Z") ? day : noDate;
}

void PaymentManager::setDailyRewardDate() {
    write(dailyRewardKey, dayText(now()));
}

} // namespace quimbo
