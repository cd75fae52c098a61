#pragma once

#include "device/BillingService.h"
#include "external/payment/IPurchaseCallback.h"
#include "external/payment/PurchaseEvent.h"

namespace quimbo {

struct Offer;

/// The game's one way to the stores. It asks every bridge, grants what the running store reports and
/// only then tells the screens: `PaymentManager::instance().EVENT_PURCHASE_SUCCESS.add(*this, ...)`.
class PaymentManager : public IPurchaseCallback, public PurchaseEvents {
public:
    static constexpr const char* NO_ADS_PACKAGE = "remove_ads";
    static constexpr const char* WAITING_OFF = "waiting_off";

    /// Stands for a date that is not set.
    static constexpr const char* noDate = "empty";

    static void init();
    static void dispose();
    static PaymentManager& instance();

    // Requests. Without a running store they are dropped, and no event follows.
    static void makePurchase(const std::string& productId);
    static void getProductsInfo(const std::vector<std::string>& productIds);
    static void restoreTransactions();

    static bool isInternetAvailable();
    static bool isIOSDevice();
    static std::string getProperCurrency(const ProductInfo& entry);
    static void showRestoreWindowInfo(bool restored = true);
    static void hideRestoreWindowInfo();

    // What "QUIMBO_TRANSACTIONS" holds. Every change is written at once.
    static bool adsDisabled();
    static void disableAds();
    static bool premiumLevelsDisabled();
    static void disablePremiumLevels();
    static bool hasPackage(const std::string& productId);
    static void addPackage(const std::string& productId);
    /// A level package is recorded here and in the player save, so that damage to one record can't lose
    /// it: each gets those that only the other lists. Once the save is loaded.
    static void joinLevelPackages();

    /// The end of a premium level's running wait, or `noDate`; and that level, or 0.
    static std::string unlockDate();
    static void saveUnlockDate(const std::string& date);
    static int unlockedLevel();
    static void saveUnlockedLevel(int level);

    /// The end of the running recharge period; empty when there is none.
    static std::string loadRechargeFinishDate();
    static void saveRechargeFinishDate(const std::string& date);

    /// The day of the last daily reward, or `noDate`.
    static std::string getDailyRewardDate();
    static void setDailyRewardDate();

    // The bridges' answers. A text that can't be understood is traced, and nothing else happens.
    void onProductInfoReceived(const std::string& text) override;
    void onProductInfoError(const std::string& text) override { EVENT_PRODUCT_INFO_ERROR.dispatch(text); }
    void onPurchaseSuccess(const std::string& text) override;
    void onPurchaseError(const std::string& text) override { EVENT_PURCHASE_ERROR.dispatch(text); }
    void onRestoreInfoReceived(const std::string& text) override;
    void onPurchaseCanceled(const std::string& text) { EVENT_PURCHASE_CANCELED.dispatch(text); }

    /// Grants a consumable that the store still owns, unless this purchase of it was granted before. True
    /// when the grant is on disk: only then may the store consume it, so that no exit can lose it.
    bool grantOwned(const OwnedItem& item);

    /// Forgets the grants of purchases that the store no longer owns, as they can't come again.
    static void forgetConsumed(const BillingService::OwnedItems& owned);

    /// Forgets the wait before a premium level, with its message and its notification.
    void setChangesAfterPurchases();

private:
    static void loadTransactions();
    /// True when the last change is on disk, or, after a failure, when writing it again has put it there.
    static bool storeTransactions();
    void loadLevelPackages();
    void onNetworkStatus();
    void grantLasting(const std::string& productId);
    void grantUses(const std::string& productId);
    void grantSwitches(const Offer& offer);

    Owner owner_;
    std::vector<std::string> levelPackageNames_;
};

} // namespace quimbo
