/*
 * Turns the premium JSON into a checked configuration, rejecting data that the game could not run
 * with. Each row passes through a reader for its kind, and the catalogues are then checked for
 * duplicate ids and sorted. The packages get a further check that every type the game relies on is
 * present and usable. That check must follow the sorting, since it looks at the first package of a
 * type, and the order decides which one that is.
 */
#include "external/premium/PremiumConfig.h"

#include "engine/Utf8.h"

#include <algorithm>

namespace quimbo {
namespace {

// Generous bounds, within which no sum with a level's own numbers can overflow.
constexpr int largestAid = 100'000;
constexpr int mostLives = 1000;
constexpr int longestRecharge = 1'000'000;
constexpr int mostJars = 100;

Offer readOffer(JsonView row) {
    return {.id = row["id"].asText(),
            .graphicName = row["graphicName"].asText(),
            .productId = row["productId"].asText(),
            .capacity = row["capacity"].asInt(0),
            .removeAds = row["removeAds"].asBool(),
            .removePremiumLevels = row["removePremiumLevels"].asBool(),
            .shop = row["shop"].asBool(),
            .shopPosition = row["shopPosition"].asInt()};
}

// An absent range is an empty list and gives nothing; any other length than two is rejected. The
// first number is the lower bound for the second, so [5, 10] is in order and [10, 5] is not.
std::optional<GoalRange> readRange(JsonView list) {
    const std::vector<JsonView> ends = list.items();
    if (ends.empty()) return std::nullopt;
    if (ends.size() != 2) list.reject("is not a pair of numbers");
    const int min = ends[0].asInt(0, largestAid);
    return GoalRange{min, ends[1].asInt(min, largestAid)};
}

// The type is stored as the enum's number, with LIVE_TYPE as the upper bound. A type added after
// it would need that bound raised. A value of -1 is let through here, and requireUsablePackages()
// refuses it where a value is needed.
PremiumPackage readPackage(JsonView row) {
    return {readOffer(row), PackageType(row["type"].asInt(0, int(PackageType::LIVE_TYPE))),
            row["value"].asInt(-1, largestAid), readRange(row["rangeValue"]),
            readRange(row["timeRangeValue"])};
}

PremiumSpecialPackage readSpecialPackage(JsonView row) {
    return {readOffer(row), row["content"].asTexts()};
}

// Reads rows of either kind, as both derive from Offer and can be compared by its id.
template <class Package>
std::vector<Package> readCatalogue(JsonView list, Package (*readRow)(JsonView)) {
    std::vector<Package> catalogue;
    for (const JsonView row : list.items()) {
        Package package = readRow(row);
        // Ids are compared exactly here but sorted without regard to case. "a" and "A" may
        // therefore both exist, and the stable sort leaves them in file order.
        if (std::ranges::count(catalogue, package.id, &Offer::id) > 0)
            list.reject("has the id \"" + package.id + "\" twice");
        catalogue.push_back(std::move(package));
    }
    // Orders as text, not by number: "p10" comes before "p2".
    std::ranges::stable_sort(catalogue, {}, [](const Offer& offer) { return toUpper(offer.id); });
    return catalogue;
}

void requireUsablePackages(const std::vector<PremiumPackage>& packages, JsonView list) {
    using enum PackageType;
    // Finds the package that speaks for a type, or rejects the list. The later checks look at this
    // one alone, so a second package of the same type may lack a value.
    const auto first = [&](PackageType type, const std::string& name) -> const PremiumPackage& {
        const auto found = std::ranges::find(packages, type, &PremiumPackage::type);
        if (found == packages.end()) list.reject("has no " + name + " package");
        return *found;
    };
    if (std::ranges::count(packages, LIVE_TYPE, &PremiumPackage::type) < 2)
        list.reject("needs a package of free lives and one of bought lives");
    if (first(TIME_TYPE, "extra-time").value < 0 || first(MOVE_TYPE, "extra-moves").value < 0)
        list.reject("has an aid without a value");
    const PremiumPackage& easyBonus = first(PREMIUM_TYPE, "easy-bonus");
    if (!easyBonus.valueRange || !easyBonus.timeValueRange) list.reject("has an easy bonus without ranges");
}

// Passes the list through once it is known to have an item, so that callers can take front() of
// the result.
JsonView filled(JsonView list) {
    if (list.items().empty()) list.reject("is empty");
    return list;
}

// Pairs thresholds and rewards by position. Surplus reward lists are ignored, but a missing one is
// an error, because each threshold reads its own.
std::vector<StarReward> readStarRewards(JsonView stars) {
    const std::vector<JsonView> thresholds = filled(stars["levels"]).items();
    const std::vector<JsonView> rewards = stars["rewards"].items();
    if (rewards.size() < thresholds.size()) stars["rewards"].reject("needs a list for each threshold");
    std::vector<StarReward> table;
    // Each threshold has the one before as its lower bound. 10, 25, 25 is in order; 10, 25, 20 is
    // not.
    for (std::size_t at = 0; at < thresholds.size(); ++at)
        table.push_back(
            {thresholds[at].asInt(table.empty() ? 0 : table.back().threshold), rewards[at].asTexts()});
    return table;
}

} // namespace

PremiumConfig PremiumConfig::fromJson(JsonView file) {
    std::vector<PremiumPackage> packages = readCatalogue(file["packages"], readPackage);
    requireUsablePackages(packages, file["packages"]);
    // Only the first record of the lives is used, and likewise of the stars below.
    const JsonView lives = filled(file["lives"]).items().front();
    return {.packages = std::move(packages),
            .specialPackages = readCatalogue(filled(file["special_packages"]), readSpecialPackage),
            .starRewards = readStarRewards(filled(file["stars"]).items().front()),
            .maxLives = lives["maxLives"].asInt(1, mostLives),
            .rechargeTime = lives["rechargeTime"].asInt(1, longestRecharge),
            .firstLivesToBeSubtracted = lives["firstLivesToBeSubtracted"].asText(),
            .dailyRewards = filled(lives["dailyRewards"]).asTexts(),
            .rewardsValue = lives["rewards"].asInt(1, mostJars)};
}

} // namespace quimbo
