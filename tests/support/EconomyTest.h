#pragma once

#include "support/GameTest.h"

#include <map>

namespace quimbo {

/// A returning player, and what the storage folder says that they own.
class EconomyTest : public GameTest {
protected:
    using Counts = std::map<std::string, int>; ///< By package id.

    static constexpr const char* packagesFile = "PLAYER_PACKAGES.json";
    static constexpr const char* transactionsFile = "QUIMBO_TRANSACTIONS.json";
    static constexpr const char* inventoryFile = "store_inventory.json";

    EconomyTest() { writeSave(1, 0); }

    /// Stores these counts, 0 for the other packages, and, so that no life comes at once, a recharge period
    /// with that long to go.
    void writeCounts(const Counts& counts, int secondsToNextLife = 1500) const;

    /// The counts that are not 0.
    Counts storedCounts() const;
    int storedFreeLives() const { return storedCounts()["live 01"]; }

    /// From `startDate` to the stored end of the recharge period.
    std::optional<int> storedRechargeEnd() const;

    /// Presses the store sheet's "Buy" and waits until the store has nothing more to say.
    void confirmPurchase();
    void buy(const std::string& productId);

    /// The network goes and comes back, and the store grants what it still owes.
    void reconnect();

    /// Moves the wall clock and runs a frame.
    void passTime(double seconds);

    /// Changes one value of a bundle file, named by a JSON pointer.
    void patchBundle(const std::string& path, const std::string& pointer, const json& value);
};

} // namespace quimbo
