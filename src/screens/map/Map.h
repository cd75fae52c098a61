#pragma once

#include "engine/Ref.h"
#include "screens/map/GateCountdown.h"
#include "screens/map/Location.h"
#include "screens/map/MapScroller.h"

namespace quimbo {

/// One island with its level markers. What doesn't scroll with it lies beside it on the game root.
class Map : public Sprite {
public:
    static inline Ref<Map> map;

    /// The island of the latest map, also after that map has gone.
    static inline RunValue<int> currentMapId;

    /// Shows the player's current island, as soon as the islands and levels have been loaded.
    static void open();

    /// The place of the last marker before the first closed one; 0 when the first is closed.
    static int getHighestAvailable();

    std::vector<Location*> locations;

    void moveToLastUnlocked();

    /// Windows that the map has opened stay.
    void clearAll();

    // The steps that build it.
    void loadMap();
    void loadButtonEndMap();
    void loadLocation(Point fractions, int level, int island);

private:
    void waitForContent();
    void build();
    void addIslandButtons();
    void addIslandButton(const std::string& name, Point fractions, int step, bool active);
    void changeIsland(int step);
    void showLastPlayed();

    Image* mapImage = nullptr;
    Ref<DisplayObject> endMap;
    Ref<DisplayObject> _removeAds;
    Ref<DisplayObject> gray;
    Handle waiting_;
    std::optional<MapScroller> scroller_;
    GateCountdown countdown_{*this};
};

} // namespace quimbo
