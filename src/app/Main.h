#pragma once

#include "app/Splash.h"
#include "device/local/Host.h"
#include "engine/Engine.h"

namespace quimbo {

/// The application: one launch of the game. It starts the services and the load chains, ties the floors
/// of the house together and answers the application events. All of the game's state ends with it.
class Main {
public:
    /// Throws FatalError when the bundle is bad or another copy is running; so may any later frame.
    Main(Platform platform, const Host& host);
    ~Main() { _instance = nullptr; }

    static Main& instance() { return *_instance; }

    Engine& engine() { return engine_; }
    void removeSplash() { splash_.remove(); }

    /// Starts decoding the splash and the main menu. A host that draws calls this before it sets up its
    /// renderer, which takes about as long.
    void prefetchFirstScreens();

    // The seam for a Samsung advert banner, which this build doesn't have.
    bool adsSamsungInit = false;
    void createSamsungBanner() {}
    void clearSumsungBanner() {}
    void disposeSamsungAds() {}

private:
    void listen();
    void wireRoutes();
    void startServices();
    void placeRoot();
    void onSaveLoaded();
    void onGraphicsLoaded();
    void commitOnceLoaded();
    void showMenu(bool showAdvertise);

    void onDeactivate();
    void onActivate();
    void onExiting();
    void onContextRecreated();
    void onTexturesRestored();

    static inline Main* _instance = nullptr;
    Engine engine_; ///< First, so that it goes last.
    Owner owner_;
    Splash splash_;
    std::vector<Texture> prefetched_;
    bool _musicOnBeforePause = false;
};

} // namespace quimbo
