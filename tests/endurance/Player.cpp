/*
 * Moves through the game by tapping whatever the stage offers at the moment. The longer ways run
 * through one loop that looks where it is, takes a step and looks again, so windows that pop up
 * are dealt with as they come. Entering a level builds on tapping its marker, which builds on
 * getting to the map. When 800 steps don't arrive, the loop saves a picture and throws.
 */
#include "endurance/Player.h"

#include "board/Board.h"
#include "drive/Bot.h"
#include "endurance/Sight.h"
#include "engine/Utf8.h"
#include "screens/map/Map.h"

#include <fmt/ranges.h>

namespace quimbo {
namespace {

using Windows = std::map<std::string, int>;

constexpr double moment = 0.25;
constexpr int mostSteps = 800; // A level that is won early may take minutes to pay out its bonus.

bool isCalled(const Target& target, std::string_view name) {
    const std::string stem(name);
    // So butt_music finds butt_music_OFF, and Close finds CLOSE. Only this last comparison ignores
    // case.
    return target.name == stem + "_OFF" || target.name == stem + "_ON" ||
           toUpper(target.name) == toUpper(name);
}

bool mapIsClear() {
    // An exact match: one more known window, or a second Map, makes this false.
    return openWindows() == Windows{{"Map", 1}, {"StarsBar", 1}};
}

const DisplayObject& islandButton(std::string_view name) {
    for (const auto& child : Map::map->children())
        if (const auto shown = child->describe(); shown && shown->content.starts_with(name)) return *child;
    throw DriverError("the map has no " + std::string(name));
}

} // namespace

bool Player::pressAny(std::initializer_list<std::string_view> names) {
    const std::vector<Target> offered = targets();
    // The order of the names comes before what lies on top: with Buy and Close both in reach,
    // {Buy, Close} taps Buy.
    for (const std::string_view name : names)
        for (const Target& target : offered)
            if (isCalled(target, name)) {
                game_.tap(target.point);
                game_.wait(moment);
                return true;
            }
    return false;
}

void Player::press(std::string_view name) {
    if (!pressAny({name})) throw DriverError(fmt::format("can't press {} in {}", name, openWindows()));
}

void Player::keepTrying(std::string_view aim, const std::function<bool()>& arrived,
                        const std::function<void()>& step) {
    // Asks before the first step, so nothing is tapped when the aim is already reached.
    for (int steps = 0; !arrived(); ++steps) {
        if (steps == mostSteps) {
            const auto picture = std::filesystem::temp_directory_path() / "quimbo-stuck.png";
            game_.shot(picture);
            throw DriverError(
                fmt::format("no way to {} from {}: see {}", aim, openWindows(), picture.string()));
        }
        step();
    }
}

void Player::stepBack() {
    if (!pressAny({"Cancel", "Close", "butt_home", "butt_main_close", "butt_main_exit", "butt_ok",
                   "butt_play_continue", "butt_main_pause"}))
        game_.wait(1);
}

void Player::goToMenu() {
    keepTrying(
        "the menu",
        [] {
            return openWindows() == Windows{{"MainMenu", 1}};
        },
        [this] { stepBack(); });
}

void Player::goToMap() {
    keepTrying("the map", mapIsClear, [this] {
        if (!pressAny({"butt_play_game"})) stepBack();
    });
}

void Player::dragIntoView(const DisplayObject& onMap) {
    const auto drag = [&] {
        const Point middle = stage().centre();
        game_.down(middle);
        // The finger goes a third of the distance the opposite way: for a marker 900 below the
        // middle it moves 300 up. The next drag measures anew.
        game_.move(middle + (middle - onMap.stageBounds().centre()) * (1.0 / 3));
        game_.wait(2 * moment);
        game_.up(Touch::nowhere); // So that it is no tap on a marker.
    };
    keepTrying(
        "a place on the map", [&] { return wayTo(onMap) || !mapIsClear(); }, drag);
}

void Player::tapMarker(int level) {
    // With 10 levels on a map, level 23 would be marker 3 on island 2, both counted from 0.
    const int island = level / Constants::levelsOnMap;
    bool tapped = false;
    const auto step = [&] {
        goToMap();
        const bool there = Map::currentMapId == island;
        const DisplayObject& next =
            there ? *Map::map->locations.at(std::size_t(level % Constants::levelsOnMap))
                  : islandButton(Map::currentMapId < island ? "butt_next_island" : "butt_prev_island");
        dragIntoView(next);
        // A window may have come up during the drag, and then the step starts over. Otherwise the
        // drag ended because wayTo found a point, so its result can be used below.
        if (!mapIsClear()) return;
        game_.tap(*wayTo(next));
        game_.wait(moment);
        // A tap on an island button only brings the marker nearer, so the loop goes on.
        tapped = there;
    };
    keepTrying(
        "a marker", [&] { return tapped; }, step);
}

void Player::enterLevel(int level) {
    // Has to come before the loop: a board already in play would end that at once, whichever level
    // it was.
    tapMarker(level);
    const auto step = [&] {
        if (!pressAny({"Buy", "Close", "butt_play_continue"})) tapMarker(level);
    };
    keepTrying(
        fmt::format("level {}", level), [] { return Board::board != nullptr; }, step);
}

void Player::makeMove(Random& random) {
    if (!Board::board) return;
    if (openWindows().contains("NoMovesNotice")) return void(pressAny({"butt_play_continue"}));
    if (!Board::board->listenersOn) return;
    Bot bot(random.next() < 0.7 ? Skill::Skilled : Skill::AnyLegal, random.bits());
    if (const auto swap = bot.choose(*Board::board)) game_.swap(swap->first, swap->second);
}

void Player::playALittle(Random& random, int moves) {
    for (int move = 0; move < moves; ++move) {
        makeMove(random);
        game_.wait(random.between(0.2, 2));
    }
}

} // namespace quimbo
