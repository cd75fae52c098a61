/*
 * Builds the JSON answers of the commands that ask something. Most read the driver's present state
 * and turn it into objects and lists; the asset report instead loads textures and sounds to list
 * their sizes and lengths. Taking the log empties it, and asking for a move doesn't play it.
 */
#include "drive/Reports.h"

#include "board/Board.h"
#include "drive/Bot.h"
#include "drive/Driver.h"
#include "engine/Runtime.h"
#include "engine/Sound.h"

#include <nlohmann/json.hpp>

namespace quimbo {
namespace {

using nlohmann::json;

// A service event leaves the switch for the last return. Its arguments are parsed back from the
// log's text, so they appear as JSON and not as a quoted string.
json describe(const Event& event) {
    switch (event.kind) {
    case Event::Kind::Trace: return {{"trace", event.text}};
    case Event::Kind::Sound: return {{"sound", event.text}};
    case Event::Kind::Service: break;
    }
    return {{"service", event.text}, {"call", event.call}, {"args", json::parse(event.arguments)}};
}

json allTextures() {
    // A manager for this call alone, apart from the ones the game uses. Textures of the same name
    // share one key, and the last one read stays.
    AssetManager everything;
    for (const char* folder : {"assets/all/game", "assets/all/tutorial", "assets/embedded", "assets/logo"})
        everything.loadNow(folder);
    json textures = json::object();
    for (const Texture& texture : everything.getTextures(""))
        textures[texture.name] = {int(texture.width()), int(texture.height())};
    return textures;
}

json allSounds() {
    json sounds = json::object();
    // With an error code, a missing folder gives an empty range and so an empty object, where the
    // plain constructor would throw.
    std::error_code noFolder;
    for (const auto& file : std::filesystem::directory_iterator(bundlePath(Sound::folder), noFolder))
        // The game knows every sound as a ".wav", also those that are stored compressed.
        if (const auto sound = Sound::fromBundle(file.path().stem().string() + ".wav"))
            sounds[sound->name] = sound->seconds;
    return sounds;
}

} // namespace

json sceneReport(Driver& driver) {
    // Made an array from the start, so a scene without pictures answers [] and not null.
    json pictures = json::array();
    for (const Picture& picture : driver.scene())
        pictures.push_back({{picture.isText ? "text" : "texture", picture.content},
                            {"x", picture.bounds.x},
                            {"y", picture.bounds.y},
                            {"w", picture.bounds.width},
                            {"h", picture.bounds.height},
                            {"alpha", picture.alpha}});
    return {{"pictures", pictures}};
}

json boardReport(Driver& driver) {
    const Board& board = driver.board();
    const Grid& grid = board.grid();
    json cells = json::array();
    grid.forEachCell([&](Cell cell) {
        const Piece& piece = grid[cell];
        // Indexing a JSON array past its end fills it with nulls, and push_back turns a null into
        // an array. The outer index is thus the column, and its cells follow in the order of the
        // walk.
        cells[std::size_t(cell.x)].push_back({{"type", piece.type},
                                              {"fruit", piece.fruit},
                                              {"hitPoints", piece.hitPoints},
                                              {"chain", piece.chain},
                                              {"jar", grid.jars[cell]}});
    });
    return {{"score", board.score()},           {"limitValue", board.limitValue},
            {"delta", board.victory->delta()},  {"completed", board.victory->completed()},
            {"listenersOn", board.listenersOn}, {"cells", cells}};
}

json logReport(Driver& driver) {
    json events = json::array();
    // take empties the log, so each report holds what has happened since the one before.
    for (const Event& event : driver.log().take())
        events.push_back(describe(event));
    return {{"events", events}};
}

json assetsReport(Driver& /*driver*/) {
    return {{"textures", allTextures()}, {"sounds", allSounds()}};
}

json statsReport(Driver& driver) {
    const Driver::Stats stats = driver.stats();
    return {{"objects", stats.objects},
            {"tweens", stats.tweens},
            {"listeners", stats.listeners},
            {"textureBytes", stats.textureBytes},
            {"drawCalls", stats.drawCalls}};
}

json chooseReport(Driver& driver) {
    // A new bot with the run's seed each time, so asking twice about an unchanged board gives the
    // same swap. A bot that has already played may choose otherwise, as its chance has moved on.
    Bot bot(Skill::Skilled, driver.options().seed);
    const auto swap = bot.choose(driver.board());
    // An empty object means that the board accepts no swap.
    if (!swap) return json::object();
    // Gives the cell for a swap command and the stage point for raw touches.
    const auto place = [&](Cell cell) {
        const Point centre = driver.cellCentre(cell);
        return json{{"cell", {cell.x, cell.y}}, {"x", centre.x}, {"y", centre.y}};
    };
    return {{"from", place(swap->first)}, {"to", place(swap->second)}};
}

} // namespace quimbo
