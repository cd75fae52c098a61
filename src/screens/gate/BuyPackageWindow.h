#pragma once

#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "external/premium/LevelGate.h"

namespace quimbo {

class GateClock;
class Popup;

/// The dialog of a closed gate. It counts the wait down, says how many stars are missing and sells the
/// level; when the gate opens it gives way to the level's start dialog.
class BuyPackageWindow : public Sprite {
public:
    static inline Ref<BuyPackageWindow> buyPackageWindow;

    /// Opens the dialog on the game root, unless one is open.
    static void open(const LevelGate& gate, std::string_view texture = "okno_bg");

    BuyPackageWindow(const LevelGate& gate, std::string_view texture);

    void clear() { dispose(); }

private:
    void build(double width, std::string_view texture);
    void addTerms();
    Rect addWideText(std::string_view key, int fontSize, double top);
    Rect addClock(double top);
    DisplayObject& addMissingStars(double top, double starWidth);
    void addButtons();

    std::chrono::milliseconds timeLeft() const;
    void countDown();
    void buy();
    void onPurchaseSuccess();
    void watchAdvert();
    void stopListening();
    void endWait();
    void enterLevel();

    LevelGate gate_;
    Popup* popup_ = nullptr;
    GateClock* clock_ = nullptr;
    std::vector<Handle> outcomes_; ///< The listeners for the running purchase or advert.
};

} // namespace quimbo
