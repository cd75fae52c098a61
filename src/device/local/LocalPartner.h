#pragma once

#include "device/ConnectivityMonitor.h"
#include "device/PartnerService.h"
#include "device/local/StandIn.h"
#include "device/local/StandInSheet.h"
#include "engine/LocalStore.h"
#include "engine/Ref.h"

namespace quimbo {

/// The partner's button is invisible until the game first resumes, and then plain. From the mission until
/// the player has looked at the reward it wears a badge, or a warning while there is no network.
class LocalPartner : public PartnerService, private StandIn {
public:
    explicit LocalPartner(ConnectivityMonitor& network);

    void resume() override;
    void pause() override { record("pause"); }
    void missionComplete() override;
    void inAppPurchase(double amount) override;
    void buttonClicked() override;
    std::string buttonStatus() const override;

private:
    enum class Mission { Open, Complete, Rewarded };

    void setMission(Mission mission);
    void announceChange();
    const char* missionText() const;

    const ConnectivityMonitor& network_;
    Mission mission_ = Mission::Open;
    LocalStore store_;
    bool resumed_ = false;
    std::string announced_ = ButtonStatus::invisible;
    Ref<StandInSheet> sheet_;
};

} // namespace quimbo
