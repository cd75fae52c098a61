/*
 * Puts one island on the stage and takes it down again. Opening builds at once when the content is
 * loaded, or else waits under a cover. Building runs in a fixed order: the picture comes first
 * because sizes and positions are measured from it, and the markers come before the first jump
 * because that jump aims at one of them. Going to another island is a full teardown and a new
 * opening, with the player's saved island number carrying the choice across.
 */
#include "screens/map/Map.h"

#include "content/Content.h"
#include "core/Game.h"
#include "engine/AssetManager.h"
#include "engine/Trace.h"
#include "external/premium/PremiumManager.h"
#include "external/premium/StarsBar.h"
#include "screens/map/MapOffers.h"
#include "widgets/WindowKit.h"

namespace quimbo {
namespace {

const IslandRecord& shownIsland() {
    return Content::maps().at(Map::currentMapId);
}

void exitToMenu() {
    Map::map->clearAll();
    Game::showMenu(true);
}

} // namespace

void Map::open() {
    if (map) return trace("We already have a map");
    map = &Game::game->add<Map>();
    Content::isLoaded() ? map->build() : map->waitForContent();
}

void Map::waitForContent() {
    gray = &addLoadingCover(*Game::game);
    // Asks again on each frame. Cancelling before the build keeps a later frame from building a
    // second time.
    waiting_ = onFrame(*this, [this] {
        if (!Content::isLoaded()) return;
        waiting_.cancel();
        gray->dispose();
        build();
    });
}

void Map::build() {
    // A reference, so the clamped number goes back into the player's data: with 5 islands, a saved
    // 7 becomes 4.
    int& island = Content::playerData().currentMapId;
    island = std::clamp(island, 0, Content::numberOfMaps() - 1);
    currentMapId = island;

    loadMap();
    addIslandButtons();
    loadButtonEndMap();
    const IslandRecord& record = shownIsland();
    for (int level = record.lvlsFrom; level <= record.lvlsTo; ++level) {
        const LocationEntry& entry = record.locations.at(Location::indexOf(level));
        loadLocation(entry.position, entry.id, island);
    }
    scroller_.emplace(*this, mapImage->bounds().size());
    showLastPlayed();

    payStarRewards();
    StarsBar::display(*Game::game).touched = true;
    // The result window opens the mini shop on a retry once this counter reaches its limit, so a
    // visit to the map puts that off.
    PremiumManager::failCounter = 0;
    countdown_.begin();
    _removeAds = offerToRemoveAds();
    warnWhenOutOfLives();
}

void Map::loadMap() {
    // Islands 0, 1 and 2 have pictures 1, 2 and 3; every later island shares picture 3.
    const int picture = std::min<int>(currentMapId, 2) + 1;
    mapImage = &addImage(*this, "mapa_lokacji_bg_tlo_wieloekranowe_" + std::to_string(picture));
    mapImage->fitWidth(2.5 * stage().width);
}

void Map::addIslandButtons() {
    // A count set against places that start at 0: with 2 islands unlocked, the next button works
    // on island 0 (1 < 2) and is grey on island 1.
    const int reachable = std::min(Content::playerData().mapsUnlocked, Content::numberOfMaps());
    addIslandButton("butt_next_island", shownIsland().nextButt, +1, currentMapId + 1 < reachable);
    if (currentMapId > 0) addIslandButton("butt_prev_island", shownIsland().prevButt, -1, true);
}

void Map::addIslandButton(const std::string& name, Point fractions, int step, bool active) {
    const Point corner{fractions.x * width(), fractions.y * height()};
    ImageButton& button = addButton(*this, name, [=, this] {
        if (active) changeIsland(step);
    });
    button.fitHeight(0.2 * stage().height).moveTo(corner.x, corner.y);
    if (active) return;

    // Added after the button's own listener, so that it greys whichever picture that has just put on.
    const auto grey = [&button] { button.setTexture(assets().getTexture(button.texture().name).greyed()); };
    button.onTouch.add(button, [grey](const Touch& touch) {
        if (touch.phase != TouchPhase::Moved) grey();
    });
    grey();
}

void Map::changeIsland(int step) {
    // The old map must go first, since open() turns back while one is set. Nothing after this line
    // reads a member of the map.
    clearAll();
    Content::playerData().currentMapId += step;
    open();
}

void Map::loadButtonEndMap() {
    endMap = &addCornerButton(*Game::game, "butt_main_exit", exitToMenu);
}

void Map::loadLocation(Point fractions, int level, int island) {
    auto& marker = add<Location>(level, island);
    marker.fitWidth(0.25 * stage().width);
    marker.moveTo(fractions.x * mapImage->width(), fractions.y * mapImage->height());
    locations.push_back(&marker);
}

void Map::showLastPlayed() {
    // A negative lastPlayed means no level to return to. The clamp keeps the place among this
    // island's markers: 12 with 10 markers gives 9.
    const int wanted = Location::lastPlayed < 0 ? Location::highestAvailable : Location::lastPlayed;
    scroller_->jumpTo(*locations[std::clamp<int>(wanted, 0, int(locations.size()) - 1)]);
    if (Location::newUnlocked) moveToLastUnlocked();
    // Cleared so that the next map doesn't glide to the same marker again.
    Location::newUnlocked = false;
}

int Map::getHighestAvailable() {
    if (!map) return 0;
    // With places 0 to 4 open and 5 closed this gives 4. When none is closed the search stops at
    // the end, which gives the last marker.
    const auto firstClosed = std::ranges::find(map->locations, false, &Location::available);
    return std::max(int(firstClosed - map->locations.begin()) - 1, 0);
}

void Map::moveToLastUnlocked() {
    if (scroller_) scroller_->glideTo(*locations[getHighestAvailable()]);
}

void Map::clearAll() {
    dispose();
    // These lie on the game root, so disposing of the map doesn't reach them. Some may be unset,
    // such as the cover when the content was loaded already.
    for (DisplayObject* beside : {_removeAds.get(), endMap.get(), gray.get()})
        if (beside) beside->dispose();
    if (StarsBar::starsBar) StarsBar::starsBar->destroy();
    BorderFont::clearTextures();
}

} // namespace quimbo
