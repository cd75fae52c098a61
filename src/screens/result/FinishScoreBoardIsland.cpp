#include "content/Content.h"
#include "engine/Trace.h"
#include "screens/map/Location.h"
#include "screens/result/FinishScoreBoard.h"

namespace quimbo {

void FinishScoreBoard::setMapId() {
    PlayerData& save = Content::playerData();
    const bool played = Location::lastPlayed != -1;
    const int from = played ? Location::lastPlayed : save.levelsFinished;
    // After a win the next level counts, which may be the first of the next island.
    const int level = played ? from + save.currentMapId * Constants::levelsOnMap + (nextMap ? 1 : 0) : from;
    nextMap = false; // Or every trip through the menu would carry the player one more island on.
    const int islands = Content::numberOfMaps() > 0 ? Content::numberOfMaps() : PlayerData::allMaps;
    save.currentMapId = std::clamp(level / Constants::levelsOnMap, 0, islands - 1);
    trace("levels finished:  {}  - map:  {}", from, save.currentMapId);
}

} // namespace quimbo
