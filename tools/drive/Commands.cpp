/*
 * Turns one line of text into a call on the driver and the outcome into one line of JSON. The
 * first word picks a report, which answers with data, or an action, which reads its own arguments
 * and answers with an empty object. A DriverError on the way becomes an answer with an "error"
 * field, so a bad command doesn't end the run.
 */
#include "drive/Commands.h"

#include "drive/Arguments.h"
#include "drive/Autoplay.h"
#include "drive/Driver.h"
#include "drive/Reports.h"
#include "engine/Errors.h"
#include "engine/JsonView.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace quimbo {
namespace {

using nlohmann::json;

// In seconds, about 101 years. It bounds both commands that move time, and skip may go back as far
// as forward.
constexpr double century = 3.2e9;

// Limits the number and not the board, so a cell outside the grid still gets past the parser.
constexpr int farthestCell = 1000;

LevelRecord readLevel(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    // Inserting a stream buffer that yields no characters sets the fail bit, so an empty file ends
    // here as well as a missing one.
    if (!(text << file.rdbuf())) throw DriverError("can't read " + path);
    try {
        return LevelRecord::fromJson(JsonView(parseJson(text.str())));
    } catch (const BadData& error) {
        // Turned into a DriverError with the path in front, so that a faulty record becomes an
        // answer.
        throw DriverError(path + ": " + error.what());
    }
}

void startLevel(Driver& driver, Arguments& given) {
    const int number = given.whole(0, std::numeric_limits<int>::max());
    // Whatever follows the number is the path of a record; with nothing there, the level's own
    // record is used.
    given.empty() ? driver.level(number) : driver.level(number, readLevel(given.rest()));
}

void swapCells(Driver& driver, Arguments& given) {
    const auto index = [&] { return given.whole(-farthestCell, farthestCell); };
    // Braces evaluate from left to right, which parentheses would not promise. "swap 2 3 2 4"
    // therefore goes from column 2, row 3 to column 2, row 4.
    const Cell from{index(), index()};
    driver.swap(from, {index(), index()});
}

const std::map<std::string, void (*)(Driver&, Arguments&)> actions{
    {"wait", [](Driver& driver, Arguments& given) { driver.wait(given.number(0, century)); }},
    {"skip", [](Driver& driver, Arguments& given) { driver.skip(given.number(-century, century)); }},
    {"down", [](Driver& driver, Arguments& given) { driver.down(given.point()); }},
    {"move", [](Driver& driver, Arguments& given) { driver.move(given.point()); }},
    {"up", [](Driver& driver, Arguments& given) { driver.up(given.point()); }},
    {"tap", [](Driver& driver, Arguments& given) { driver.tap(given.point()); }},
    {"press", [](Driver& driver, Arguments& given) { driver.press(given.rest()); }},
    {"swap", swapCells},
    {"level", startLevel},
    {"autoplay", [](Driver& driver, Arguments&) { autoplay(driver); }},
    {"background", [](Driver& driver, Arguments&) { driver.engine().deactivate(); }},
    {"foreground", [](Driver& driver, Arguments&) { driver.engine().activate(); }},
    {"lose-context", [](Driver& driver, Arguments&) { driver.engine().loseContext(); }},
    {"network", [](Driver& driver, Arguments& given) { driver.network(given.onOrOff()); }},
    {"shot", [](Driver& driver, Arguments& given) { driver.shot(given.rest()); }},
};

const std::map<std::string, json (*)(Driver&)> reports{
    {"scene", sceneReport},   {"board", boardReport}, {"log", logReport},
    {"assets", assetsReport}, {"stats", statsReport}, {"choose", chooseReport},
};

// Works on its own copy of the arguments, since taking the command word moves the reading on to
// what the handler gets.
json answer(Driver& driver, Arguments given) {
    const std::string command = given.word();
    if (const auto report = reports.find(command); report != reports.end()) return report->second(driver);
    const auto action = actions.find(command);
    if (action == actions.end()) throw DriverError("unknown command " + command);
    action->second(driver, given);
    return json::object();
}

} // namespace

std::string execute(Driver& driver, std::string_view line) {
    json result;
    try {
        result = answer(driver, Arguments(line));
    } catch (const DriverError& error) {
        result = {{"error", error.what()}};
    }
    // Without the replace handler, dump throws on text that isn't valid UTF-8. An indent of -1 and
    // the escaping of line breaks keep the answer on one line.
    return result.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace quimbo
