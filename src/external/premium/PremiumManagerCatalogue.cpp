/*
 * Looks up packages in the loaded config by type, id or product id, and builds the offer lists for
 * the shop and the store. The pointers it returns lead into the shared PremiumState, so a change
 * made through a PremiumPackage pointer changes the owned count itself. They stay valid just as
 * long as the config's vectors are neither resized nor replaced.
 */
#include "external/premium/PremiumManager.h"
#include "external/premium/PremiumState.h"

#include <algorithm>

namespace quimbo {
namespace {

template <class Package>
Package* findIn(std::vector<Package>& catalogue, std::string Offer::*field, std::string_view wanted) {
    // The first match wins, so of two entries with the same id the later one can't be reached this
    // way.
    const auto found = std::ranges::find(catalogue, wanted, field);
    return found == catalogue.end() ? nullptr : &*found;
}

/// The premium packages, then the special ones.
std::vector<const Offer*> allOffers() {
    std::vector<const Offer*> offers;
    for (const Offer& offer : premiumState().config.packages)
        offers.push_back(&offer);
    for (const Offer& offer : premiumState().config.specialPackages)
        offers.push_back(&offer);
    return offers;
}

} // namespace

PremiumManager::Packages PremiumManager::getPackages(PackageType type) {
    Packages packages;
    for (PremiumPackage& package : premiumState().config.packages)
        if (package.type == type) packages.push_back(&package);
    return packages;
}

std::vector<const PremiumSpecialPackage*> PremiumManager::getSpecialPackages() {
    std::vector<const PremiumSpecialPackage*> packages;
    for (const PremiumSpecialPackage& package : premiumState().config.specialPackages)
        packages.push_back(&package);
    return packages;
}

std::vector<const Offer*> PremiumManager::getShopPackages() {
    std::vector<const Offer*> offers = allOffers();
    std::erase_if(offers,
                  [](const Offer* offer) { return !offer->shop || offer->shopPosition == Offer::notInShop; });
    // The sort is stable: offers with equal positions keep the config's order, premium packages
    // before special ones.
    std::ranges::stable_sort(offers, {}, &Offer::shopPosition);
    return offers;
}

std::vector<std::string> PremiumManager::getAllProductsIds() {
    std::vector<std::string> ids;
    for (const Offer* offer : allOffers())
        ids.push_back(offer->productId);
    return ids;
}

std::vector<std::string> PremiumManager::getAllProductsIdsForApple() {
    std::vector<std::string> ids;
    for (const Offer* offer : allOffers())
        if (offer->shop) ids.push_back(offer->productId);
    return ids;
}

PremiumPackage* PremiumManager::getPackageById(std::string_view id) {
    return findIn(premiumState().config.packages, &Offer::id, id);
}

PremiumPackage* PremiumManager::getPackageByProductId(std::string_view productId) {
    return findIn(premiumState().config.packages, &Offer::productId, productId);
}

const PremiumSpecialPackage* PremiumManager::getSpecialPackageByProductId(std::string_view productId) {
    return findIn(premiumState().config.specialPackages, &Offer::productId, productId);
}

std::vector<PackageType> PremiumManager::getTypesByProductId(std::string_view productId) {
    std::vector<PackageType> types;
    // Special packages are tried first, so a product id found in both lists is read as the special
    // one. The result has one entry per content package and may repeat a type; an unknown product
    // gives an empty list.
    if (const PremiumSpecialPackage* special = getSpecialPackageByProductId(productId)) {
        for (const PremiumPackage* package : special->getContentPackages())
            types.push_back(package->type);
    } else if (const PremiumPackage* package = getPackageByProductId(productId)) {
        types.push_back(package->type);
    }
    return types;
}

// Takes the first package in config order that has uses left, so an earlier package is emptied
// before a later one is touched.
PremiumPackage* PremiumManager::getNotZeroPackageOfType(PackageType type) {
    for (PremiumPackage* package : getPackages(type))
        if (package->hasAny()) return package;
    return nullptr;
}

// Sums in 64 bits and caps the result: two packages of 2147483647 uses total 4294967294 and are
// reported as 2147483647.
int PremiumManager::countOfType(PackageType type) {
    std::int64_t total = 0;
    for (const PremiumPackage* package : getPackages(type))
        total += package->count;
    return static_cast<int>(std::min<std::int64_t>(total, PremiumPackage::mostUses));
}

} // namespace quimbo
