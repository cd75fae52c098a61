#pragma once

#include "device/ServiceSettings.h"
#include "engine/PerRun.h"

namespace quimbo {

/// The identifiers and keys with which the game registers with its outside services. They come from the
/// service settings, where the shipped ones are made up. Never put one into a trace.
class SDKConstants {
    static const std::string& read(const char* name) { return serviceSettings().identifier(name); }

public:
    const std::string CHARTBOOST_IOS_APP_ID = read("CHARTBOOST_IOS_APP_ID");
    const std::string CHARTBOOST_IOS_APP_SIGNATURE = read("CHARTBOOST_IOS_APP_SIGNATURE");
    const std::string TESSMOR_IOS_ID = read("TESSMOR_IOS_ID");
    const std::string TESSMOR_IOS_KEY = read("TESSMOR_IOS_KEY");
    const std::string AD_MOB_IOS_AD_UNIT_ID = read("AD_MOB_IOS_AD_UNIT_ID");
    const std::string FLURRY_IOS_KEY = read("FLURRY_IOS_KEY");
    const std::string ADBUDDIZ_IOS_KEY = read("ADBUDDIZ_IOS_KEY");
    const std::string CHARTBOOST_ANDROID_APP_ID = read("CHARTBOOST_ANDROID_APP_ID");
    const std::string CHARTBOOST_ANDROID_APP_SIGNATURE = read("CHARTBOOST_ANDROID_APP_SIGNATURE");
    const std::string SAMSUNG_INVENTORY_ID = read("SAMSUNG_INVENTORY_ID");
    const std::string AD_MOB_ANDROID_AD_UNIT_ID = read("AD_MOB_ANDROID_AD_UNIT_ID");
    const std::string TESSMOR_ANDROID_ID = read("TESSMOR_ANDROID_ID");
    const std::string TESSMOR_ANDROID_KEY = read("TESSMOR_ANDROID_KEY");
    const std::string VUNGLE_ANDROID_APP_ID = read("VUNGLE_ANDROID_APP_ID");
    const std::string GOOGLE_PLAY_KEY = read("GOOGLE_PLAY_KEY");
    const std::string FLURRY_ANDROID_KEY = read("FLURRY_ANDROID_KEY");
    const std::string ADBUDDIZ_ANDROID_KEY = read("ADBUDDIZ_ANDROID_KEY");
    const std::string FACEBOOK_APP_ID = read("FACEBOOK_APP_ID");
    const std::string CHARTBOOST_AMAZON_APP_ID = read("CHARTBOOST_AMAZON_APP_ID");
    const std::string CHARTBOOST_AMAZON_APP_SIGNATURE = read("CHARTBOOST_AMAZON_APP_SIGNATURE");
    const std::string ADCOLONY_AMAZON_APP_ID = read("ADCOLONY_AMAZON_APP_ID");
    const std::string ADCOLONY_AMAZON_ZONE_1 = read("ADCOLONY_AMAZON_ZONE_1");
    const std::string HEYZAP_MEDIATION_PUBLISHER_ID = read("HEYZAP_MEDIATION_PUBLISHER_ID");
};

/// The first call throws BadBundle when one is missing.
inline const SDKConstants& sdkConstants() {
    return perRun<SDKConstants>();
}

} // namespace quimbo
