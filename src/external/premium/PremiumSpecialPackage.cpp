/*
 * Resolves the content ids to the premium packages in the config and passes grants on to them.
 */
#include "external/premium/PremiumSpecialPackage.h"

#include "external/premium/PremiumManager.h"

namespace quimbo {

void PremiumSpecialPackage::addPackage() const {
    // With capacity 2 here, a content package of capacity 5 gains 10 uses.
    for (PremiumPackage* package : getContentPackages())
        package->addPackage(capacity);
}

std::vector<PremiumPackage*> PremiumSpecialPackage::getContentPackages() const {
    std::vector<PremiumPackage*> packages;
    // An id listed twice yields its package twice, so it is also granted twice.
    for (const std::string& contentId : content)
        if (PremiumPackage* package = PremiumManager::getPackageById(contentId)) packages.push_back(package);
    return packages;
}

std::string PremiumSpecialPackage::toString() const {
    std::string text;
    for (const PremiumPackage* package : getContentPackages())
        text += package->toString();
    return text;
}

} // namespace quimbo
