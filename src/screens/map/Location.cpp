/*
 * Shows one level on the map and reacts to taps on it. Whether the level is reached and whether it
 * has a price are fixed at construction and choose the pictures; stars and number are added for
 * open levels only. A tap leads to the quest window, the purchase window or, for a closed level,
 * to the last unlocked place.
 */
#include "screens/map/Location.h"

#include "content/Content.h"
#include "core/Game.h"
#include "external/premium/LevelGate.h"
#include "screens/gate/BuyPackageWindow.h"
#include "screens/map/Map.h"
#include "screens/start/QuestWindow.h"
#include "sounds/SoundEffectManager.h"
#include "widgets/WindowKit.h"

namespace quimbo {
namespace {

/// A save may be ahead of the bundle: a level that has no file stays closed.
bool isReached(int level) {
    // Levels count from 0, so with 3 finished, levels 0 to 3 are open: the finished ones and the
    // next.
    return level <= Content::playerData().levelsFinished && level < std::ssize(Content::boards());
}

bool hasPrice(int level) {
    return Content::findPackage(level) && Content::getPackagePrice(level) != "free";
}

} // namespace

// Counts from the player's current map, not the marker's own island. With 20 levels to a map and
// the player on map 1, level 23 gives 3 and level 19 gives -1.
int Location::indexOf(int level) {
    return level - Content::playerData().currentMapId * Constants::levelsOnMap;
}

Location::Location(int level, int island)
    : levelNumber(level), mapId(island), available(isReached(level)), _paymentLevel(hasPrice(level)) {
    // look() reads available and _paymentLevel, which are already initialised here. The picture
    // goes in first so that stars and number lie over it.
    pic = &addImage(*this, look().idle);
    onTouch.add(*this, [this](const Touch& touch) { handle(touch); });
    // A closed marker stops here but already listens for touches, which enter() needs to scroll
    // the map.
    if (!available) return;
    // Each open marker overwrites this, so it holds the highest only if markers are built in
    // ascending order.
    highestAvailable = indexOf(levelNumber);
    addStars(Content::playerData().levels.at(levelNumber).stars);
    addNumber();
}

// The island matters just for closed levels; islands other than 1 and 2 use the first set.
Location::Look Location::look() const {
    const auto choose = [this](Look ordinary, Look premium) { return _paymentLevel ? premium : ordinary; };
    if (available)
        return choose({textureActiveOff, textureActiveOn}, {textureActivePremiumOff, textureActivePremiumOn});
    if (mapId == 1)
        return choose({textureInactiveOffMap2, textureInactiveOnMap2},
                      {textureInactivePremiumOffMap2, textureInactivePremiumOnMap2});
    if (mapId == 2)
        return choose({textureInactiveOffMap3, textureInactiveOnMap3},
                      {textureInactivePremiumOffMap3, textureInactivePremiumOnMap3});
    return choose({textureInactiveOff, textureInactiveOn},
                  {textureInactivePremiumOff, textureInactivePremiumOn});
}

void Location::addStars(int stars) {
    double previousRight = 0;
    for (int number = 1; number <= stars; ++number) {
        Image& star = addImage(*this, "butt_star" + std::to_string(number));
        // Each star after the first starts from the right edge of the one before, so the row
        // adapts to the pictures' widths.
        previousRight = star.moveTo(number == 1 ? star.width() + 7 : previousRight + 2, 59).bounds().right();
    }
}

void Location::addNumber() {
    BorderFont& label = addText(*this, std::to_string(levelNumber + 1),
                                {.font = Typeface::KomikaTitleAxis, .fontSize = 42, .borderSize = 6});
    label.place(anchor::top, pic->bounds().centre() - Point{0, 5});
    label.touchable = false; // Its clear margins may reach over a neighbour.
}

void Location::handle(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) changeTextureLocation(look().pressed);
    if (touch.phase != TouchPhase::Ended) return;
    playEffect(SoundEnum::CLICK);
    changeTextureLocation(look().idle);
    // The click and the idle picture come with any release, but only one inside the marker enters
    // the level.
    if (Game::ifIn(touch.position, *this)) enter();
}

void Location::enter() const {
    if (!available) return Map::map->moveToLastUnlocked();
    // The gate is looked up at each tap, so one that has opened since the map was built counts at
    // once.
    const LevelGate gate = LevelGate::of(levelNumber);
    if (gate.isOpen())
        QuestWindow::createQuestWindow(levelNumber);
    else
        BuyPackageWindow::open(gate);
}

} // namespace quimbo
