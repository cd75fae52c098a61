/*
 * Applies one setting line to a level. applySetting looks up the reader by the line's first word
 * and hands it a Values cursor over the words that follow. The reader takes the words it needs, in
 * order, and stores them in the level. Missing, unknown or leftover words raise a DrawingError
 * without a place, which the caller adds. The same table of readers supplies the list of setting
 * names, so the two can't drift apart.
 */
#include "levelbake/Settings.h"

#include "levelbake/DrawingError.h"

#include <fmt/format.h>

#include <charconv>
#include <map>

namespace quimbo::levelbake {

namespace {

template <typename T>
using Names = std::map<std::string, T>;

const Names<Fruit> fruits{
    {"apple", Fruit::JABLKO},    {"kiwi", Fruit::KIWI},     {"blueberry", Fruit::JAGODA},
    {"pear", Fruit::GRUSZKA},    {"lemon", Fruit::CYTRYNA}, {"plum", Fruit::SLIWKA},
    {"banana", Fruit::BANAN},    {"coconut", Fruit::KOKOS}, {"strawberry", Fruit::TRUSKAWKA},
    {"cherry", Fruit::WISIENKA},
};
const Names<Pace> paces{{"breather", Pace::BREATHER},
                        {"normal", Pace::NORMAL},
                        {"hard", Pace::HARD},
                        {"showpiece", Pace::SHOWPIECE}};
const Names<VictoryType> goals{
    {"jars", VictoryType::VICTORY_JARS},           {"points", VictoryType::VICTORY_POINTS},
    {"mushrooms", VictoryType::VICTORY_MUSHROOMS}, {"fruit", VictoryType::VICTORY_FRUITS},
    {"bigjars", VictoryType::VICTORY_BIGJARS},
};
const Names<LimitType> limits{{"moves", LimitType::MOVES_LIMIT}, {"seconds", LimitType::TIME_LIMIT}};
const Names<BlockType> rewards{
    {"clock", BlockType::TIME_BONUS},
    {"row", BlockType::LINE_HORIZONTAL},
    {"column", BlockType::LINE_VERTICAL},
    {"colour", BlockType::COLOR},
    {"cross", BlockType::CROSS},
    {"crossbomb", BlockType::CROSS_BOMB},
    {"bomb", BlockType::BOMB},
};

/// The words after a setting's name, taken one at a time.
class Values {
public:
    // Keeps a reference, so the line must outlive this object. Reading starts at index 1, behind
    // the setting's name, which stays available for messages.
    explicit Values(const Words& line) : line_(line) {}

    bool atEnd() const { return next_ == line_.size(); }

    // Moves on only when the word matches, so a reader can try an optional word and then read the
    // same place in another way.
    bool skip(std::string_view word) {
        const bool found = !atEnd() && line_[next_] == word;
        if (found) ++next_;
        return found;
    }

    const std::string& word() {
        if (atEnd()) throw DrawingError(fmt::format("'{}' needs more values", line_.front()));
        return line_[next_++];
    }

    int number(int least = 0) {
        const std::string& text = word();
        int value = 0;
        // The whole word has to be a number that fits an int: "20x" stops before the end and is
        // rejected, as are "+5" and a number too large.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc{} || end != text.data() + text.size() || value < least)
            throw DrawingError(fmt::format("'{}' is not a number of at least {}", text, least));
        return value;
    }

    template <typename T>
    T oneOf(const Names<T>& names) {
        const std::string& name = word();
        const auto found = names.find(name);
        if (found == names.end())
            throw DrawingError(fmt::format("'{}' does not know '{}'", line_.front(), name));
        return found->second;
    }

private:
    const Words& line_;
    std::size_t next_ = 1;
};

// "level 7 two hives" gives the id 6 and the idea "two hives". The least number 1 keeps the id
// from going below 0.
void readTitle(DrawnLevel& level, Values& values) {
    level.record.id = values.number(1) - 1;
    while (!values.atEnd())
        level.idea += (level.idea.empty() ? "" : " ") + values.word();
}

void readPace(DrawnLevel& level, Values& values) {
    level.pace = values.oneOf(paces);
}

// Takes forms such as "goal fruit kiwi 30", "goal fruit any 30", "goal jars all" and "goal points
// 5000". "any" leaves victoryFruitType as it was, and "all" is stored as the value 0, which can't
// be written as a number because the least is 1.
void readGoal(DrawnLevel& level, Values& values) {
    LevelRecord& record = level.record;
    record.victoryType = values.oneOf(goals);
    if (record.victoryType == VictoryType::VICTORY_FRUITS && !values.skip("any"))
        record.victoryFruitType = values.oneOf(fruits);
    const bool allJars = record.victoryType == VictoryType::VICTORY_JARS && values.skip("all");
    record.victoryValue = allJars ? 0 : values.number(1);
}

void readLimit(DrawnLevel& level, Values& values) {
    level.record.limitValue = values.number(1);
    level.record.limitType = values.oneOf(limits);
}

// Each threshold is the least value of the next, so "stars 10 5 20" fails at the 5. Equal
// thresholds pass.
void readStars(DrawnLevel& level, Values& values) {
    LevelRecord& record = level.record;
    record.firstStar = values.number();
    record.secondStar = values.number(record.firstStar);
    record.thirdStar = values.number(record.secondStar);
}

void readFruits(DrawnLevel& level, Values& values) {
    // The assignment replaces the default pool and demands at least one fruit. Repeated names stay
    // in the pool as repeated entries.
    level.record.fruitPool = {values.oneOf(fruits)};
    while (!values.atEnd())
        level.record.fruitPool.push_back(values.oneOf(fruits));
}

void readBonus(DrawnLevel& level, Values& values) {
    // Replaces any earlier pool with an empty one, which is also the result of "bonus none".
    auto& pool = level.record.bonusPool.emplace();
    if (values.skip("none")) return;
    // Takes groups of three, as in "bonus clock 1 3 bomb 2 2". The body runs before the test, so a
    // bare "bonus" fails. The minimum is read first because it is the least allowed maximum.
    do {
        const BlockType type = values.oneOf(rewards);
        const int min = values.number(1);
        pool.push_back({type, min, values.number(min)});
    } while (!values.atEnd());
}

// A reader added here becomes a required setting in every campaign level, as parseLevels asks for
// all of settingNames().
const Names<void (*)(DrawnLevel&, Values&)> readers{
    {"level", readTitle}, {"pace", readPace},     {"goal", readGoal},   {"limit", readLimit},
    {"stars", readStars}, {"fruits", readFruits}, {"bonus", readBonus},
};

} // namespace

Words settingNames() {
    Words names;
    for (const auto& [name, reader] : readers)
        names.push_back(name);
    return names;
}

void applySetting(DrawnLevel& level, const Words& line) {
    const auto reader = readers.find(line.front());
    if (reader == readers.end()) throw DrawingError(fmt::format("unknown setting '{}'", line.front()));
    Values values(line);
    reader->second(level, values);
    // In "limit 20 moves 5" the reader stops after "moves", and the 5 is reported here.
    if (!values.atEnd()) throw DrawingError(fmt::format("'{}' is one value too many", values.word()));
}

} // namespace quimbo::levelbake
