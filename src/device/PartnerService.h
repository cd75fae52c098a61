#pragma once

#include "engine/Signal.h"

#include <string>

namespace quimbo {

/// The texts that the partner's button-status query answers.
namespace ButtonStatus {
constexpr const char* invisible = "ButtonInvisible";
constexpr const char* naked = "ButtonNaked";
constexpr const char* badge = "ButtonBadge";
constexpr const char* warning = "ButtonWarning";
} // namespace ButtonStatus

/// The partner that rewards players for completing a mission in the game.
class PartnerService {
public:
    virtual ~PartnerService() = default;

    virtual void resume() = 0;
    virtual void pause() = 0;
    virtual void missionComplete() = 0;
    virtual void inAppPurchase(double amount) = 0;

    /// The partner then shows its own screen.
    virtual void buttonClicked() = 0;
    virtual std::string buttonStatus() const = 0;

    Signal<> onButtonStatusChanged;
};

} // namespace quimbo
