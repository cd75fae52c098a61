/*
 * Reads level drawings from text: splitLines drops comments and blank lines and notes each
 * remaining line's place, and readLevel sorts a level's lines into settings and board rows.
 * Settings go to applySetting, rows through parseCell and then joinParts. A test drawing may rely
 * on the default settings, while a campaign level must give them all and carry the next number in
 * sequence. Faults from the cell and setting code have no place of their own, so Line::blame puts
 * "file:line" in front.
 */
#include "levelbake/LevelParser.h"

#include "levelbake/Cells.h"
#include "levelbake/DrawingError.h"
#include "levelbake/Settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <span>
#include <sstream>

namespace quimbo::levelbake {

namespace {

// Holds for both the width and the height of a board.
constexpr std::size_t largestSide = 9;

struct Line {
    std::string place; ///< "file:line"
    Words words;

    /// Cells are short or hold signs that are no letters, so a real word can only name a setting.
    bool isSetting() const {
        // "limit" is a setting, "akb" is a cell. A misspelt "limits" also counts as a setting, so
        // applySetting rejects it by name and it isn't read as a board row. The name of a new
        // setting needs at least four letters, all of them lower case.
        const std::string& first = words.front();
        return first.size() >= 4 && std::ranges::all_of(first, [](char c) { return c >= 'a' && c <= 'z'; });
    }

    [[noreturn]] void fail(std::string_view fault) const {
        throw DrawingError(fmt::format("{}: {}", place, fault));
    }

    /// Runs an action whose faults are this line's.
    void blame(const auto& action) const {
        // Wrap just those calls whose faults lack a place, because an error from fail() would get
        // a second one.
        try {
            action();
        } catch (const DrawingError& error) {
            fail(error.what());
        }
    }
};

/// The lines that say something, split into words.
std::vector<Line> splitLines(std::string_view text, std::string_view fileName) {
    std::vector<Line> lines;
    std::istringstream stream{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(stream, line); ++number) {
        // Without a "//", find returns npos and substr keeps the whole line. Skipped lines still
        // raise the number, so places match what an editor shows.
        std::istringstream content(line.substr(0, line.find("//")));
        const Words words(std::istream_iterator<std::string>(content), {});
        if (!words.empty()) lines.push_back({fmt::format("{}:{}", fileName, number), words});
    }
    if (lines.empty()) throw DrawingError(fmt::format("{}:1: there is no level here", fileName));
    return lines;
}

// Rows come in from the text but the grid is [x][y], so each row adds one cell to the end of every
// column. The width is at least 1, as no line is without words.
Grid readGrid(const std::vector<Line>& rows) {
    const std::size_t width = rows.front().words.size();
    Grid grid(width);
    for (const Line& row : rows) {
        if (row.words.size() != width)
            row.fail(fmt::format("this row has {} cells, the first has {}", row.words.size(), width));
        // The first column's size is the number of rows read so far, so the tenth row fails before
        // any of its cells is added.
        if (width > largestSide || grid.front().size() == largestSide) row.fail("a board is at most 9 x 9");
        for (std::size_t x = 0; x < width; ++x)
            row.blame([&] { grid[x].push_back(parseCell(row.words[x])); });
    }
    // A hive or big jar reaches to cells on the right and below, so joining has to wait until all
    // rows are in the grid.
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < width; ++x)
            rows[y].blame([&] { joinParts(grid, x, y); });
    return grid;
}

/// Settings under which a test board just keeps running.
DrawnLevel defaultLevel() {
    // The bonus pool is present but empty, so the level file of a test board has an empty list of
    // bonuses.
    return {
        .record = {.firstStar = 10,
                   .secondStar = 500'000,
                   .thirdStar = 1'000'000,
                   .limitValue = 30,
                   .victoryType = VictoryType::VICTORY_POINTS,
                   .victoryValue = 1'000'000,
                   .fruitPool = {Fruit::JABLKO, Fruit::KIWI, Fruit::JAGODA, Fruit::GRUSZKA, Fruit::CYTRYNA},
                   .bonusPool = std::vector<BonusPoolEntry>{}}};
}

// Needs at least one line, since faults of the level as a whole are reported at the first.
// Settings and rows may be mixed: rows keep their order wherever they stand, and a setting given
// twice is a fault even if the values agree.
DrawnLevel readLevel(std::span<const Line> lines, const Words& requiredSettings) {
    DrawnLevel level = defaultLevel();
    std::set<std::string> given;
    std::vector<Line> rows;
    for (const Line& line : lines) {
        if (!line.isSetting())
            rows.push_back(line);
        else if (given.insert(line.words.front()).second)
            line.blame([&] { applySetting(level, line.words); });
        else
            line.fail(fmt::format("'{}' is given twice", line.words.front()));
    }
    for (const std::string& name : requiredSettings)
        if (!given.contains(name)) lines.front().fail(fmt::format("this level has no '{}' line", name));
    if (rows.empty()) lines.front().fail("this level has no board");
    level.record.data = readGrid(rows);
    // The grid's outer size is the width. The height comes from the rows.
    level.record.dimensionX = static_cast<int>(level.record.data.size());
    level.record.dimensionY = static_cast<int>(rows.size());
    return level;
}

} // namespace

DrawnLevel parseLevel(std::string_view text) {
    return readLevel(splitLines(text, "drawing"), {});
}

std::vector<DrawnLevel> parseLevels(std::string_view text, std::string_view fileName, int firstId) {
    const std::vector<Line> lines = splitLines(text, fileName);
    const auto isTitle = [](const Line& line) { return line.words.front() == "level"; };
    std::vector<DrawnLevel> levels;
    int id = firstId;
    for (auto first = lines.begin(); first != lines.end(); ++id) {
        // The search starts one line further on, so each round takes at least one line and the
        // loop ends. Lines ahead of the first title form a level of their own, which fails for
        // lack of a 'level' line.
        const auto last = std::find_if(first + 1, lines.end(), isTitle);
        levels.push_back(readLevel({first, last}, settingNames()));
        // Ids count from 0 and titles from 1: with firstId 20, the first title has to be "level
        // 21".
        if (levels.back().record.id != id) first->fail(fmt::format("level {} should come here", id + 1));
        first = last;
    }
    return levels;
}

std::vector<DrawnLevel> readCampaign(const std::filesystem::path& folder) {
    // The directory comes in no particular order, so the set sorts the paths. They compare as
    // text, which puts "10.txt" before "2.txt".
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".txt") files.insert(entry.path());

    std::vector<DrawnLevel> campaign;
    for (const auto& file : files) {
        std::ifstream stream(file);
        if (!stream) throw DrawingError(fmt::format("{}: cannot be read", file.string()));
        const std::string text(std::istreambuf_iterator<char>(stream), {});
        // The levels gathered so far give the next file's first id, so numbering runs on across
        // files.
        std::ranges::move(parseLevels(text, file.string(), static_cast<int>(campaign.size())),
                          std::back_inserter(campaign));
    }
    return campaign;
}

} // namespace quimbo::levelbake
