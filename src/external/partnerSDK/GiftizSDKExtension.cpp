/*
 * Ties the partner service to one button whose picture follows the status that the service
 * reports. `init` resumes the service, shows the current status and then listens for changes, both
 * through `applyStatus`. The textures, image and sound live in one `PartnerButton` per run, so
 * `giftizButton` hands out the same image each time. Until `init` has set `inited`, the other
 * methods return without touching the service.
 */
#include "external/partnerSDK/GiftizSDKExtension.h"

#include "device/Device.h"
#include "engine/Trace.h"
#include "sounds/SoundEffectManager.h"

namespace quimbo {
namespace {

Texture embedded(const std::string& name) {
    return Texture::fromBundle("assets/embedded/" + name + ".png", name);
}

struct PartnerButton {
    Texture logo = embedded("giftiz_logo_png");
    Texture logoBagde = embedded("giftiz_logo_badge_png");
    Texture logoWarning = embedded("giftiz_logo_warning_png");
    std::optional<Sound> clickSound = Sound::fromBundle("gdk_plip_mp3");
    SoundChannel channel;
    std::shared_ptr<Image> image = std::make_shared<Image>(logo);
    Owner listening;

    void show(const Texture& picture) const {
        image->setTexture(picture);
        image->visible = true;
    }
};

// Dereferences without a check, so call it only after `init` has found a partner, which `inited`
// then vouches for.
PartnerService& gdk() {
    return *device().partner;
}

// A status that is none of these four leaves the image as it was.
void applyStatus() {
    const PartnerButton& button = perRun<PartnerButton>();
    const std::string status = gdk().buttonStatus();
    trace("Giftiz button status: {}", status);
    if (status == ButtonStatus::invisible) button.image->visible = false;
    if (status == ButtonStatus::naked) button.show(button.logo);
    if (status == ButtonStatus::badge) button.show(button.logoBagde);
    if (status == ButtonStatus::warning) button.show(button.logoWarning);
}

} // namespace

void GiftizSDKExtension::init() {
    if (inited || !device().partner) return;
    PartnerButton& button = perRun<PartnerButton>();
    gdk().resume();
    applyStatus();
    gdk().onButtonStatusChanged.add(button.listening, applyStatus);
    inited = true;
}

Image* GiftizSDKExtension::giftizButton() {
    return inited ? perRun<PartnerButton>().image.get() : nullptr;
}

void GiftizSDKExtension::activate() {
    if (inited) gdk().resume();
}

void GiftizSDKExtension::deactivate() {
    if (inited) gdk().pause();
}

void GiftizSDKExtension::missionComplete() {
    if (inited) gdk().missionComplete();
}

void GiftizSDKExtension::buttonClicked() {
    if (!inited) return;
    PartnerButton& button = perRun<PartnerButton>();
    // Only the sound depends on the clip and the effects setting; the click reaches the service
    // either way.
    if (button.clickSound && SoundEffectManager::instance().sfxActive())
        button.channel.playEffect(*button.clickSound, 0, Constants::defaultSoundVolume);
    gdk().buttonClicked();
}

void GiftizSDKExtension::inAppPurchase(double value) {
    if (inited) gdk().inAppPurchase(value);
}

} // namespace quimbo
