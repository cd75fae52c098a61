/*
 * Plays a partner service with one mission, which goes from Open to Complete to Rewarded and is
 * stored under one key. The button's status is worked out afresh from resumed_, the mission and
 * the network. Network reports and mission changes both end in announceChange, which signals only
 * when the status differs from the one last announced.
 */
#include "device/local/LocalPartner.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace quimbo {
namespace {

constexpr const char* missionKey = "mission";

} // namespace

LocalPartner::LocalPartner(ConnectivityMonitor& network)
    : StandIn("partner"), network_(network), store_("STAND_IN_PARTNER", [this](JsonView file) {
          // The mission is stored as its number, so reordering the enum would change the meaning
          // of stored files.
          mission_ = Mission(file.intOr(missionKey, 0, 0, int(Mission::Rewarded)));
      }) {
    network.onStatus.add(*this, [this](bool) { announceChange(); });
}

void LocalPartner::resume() {
    record("resume");
    // The first resume takes the new status as already announced, so leaving "invisible" sends no
    // signal.
    if (!std::exchange(resumed_, true)) announced_ = buttonStatus();
}

void LocalPartner::missionComplete() {
    record("missionComplete");
    if (mission_ == Mission::Open) setMission(Mission::Complete);
}

void LocalPartner::inAppPurchase(double amount) {
    record("inAppPurchase", nlohmann::json::array({amount}));
}

void LocalPartner::buttonClicked() {
    record("buttonClicked");
    if (sheet_) return;
    sheet_ = &StandInSheet::open({.title = "Partner rewards",
                                  .pictures = {Texture::fromBundle("assets/embedded/giftiz_logo_png.png")},
                                  .paragraphs = {missionText()},
                                  .notice = "There are no real rewards.",
                                  .buttons = {{"Close"}}});
    // Offline the status is a warning, not a badge, so the mission stays Complete and can still be
    // rewarded by a later click.
    if (buttonStatus() == ButtonStatus::badge) setMission(Mission::Rewarded);
}

std::string LocalPartner::buttonStatus() const {
    if (!resumed_) return ButtonStatus::invisible;
    if (mission_ != Mission::Complete) return ButtonStatus::naked;
    return network_.available() ? ButtonStatus::badge : ButtonStatus::warning;
}

void LocalPartner::setMission(Mission mission) {
    mission_ = mission;
    store_.set(missionKey, int(mission));
    store_.flush();
    answerLater([this] { announceChange(); });
}

void LocalPartner::announceChange() {
    if (std::exchange(announced_, buttonStatus()) != buttonStatus()) onButtonStatusChanged.dispatch();
}

const char* LocalPartner::missionText() const {
    if (mission_ == Mission::Open) return "Your mission: win level 3.";
    if (buttonStatus() == ButtonStatus::warning) return "Mission complete!\nGo online to report it.";
    return "Mission complete. Well done!";
}

} // namespace quimbo
