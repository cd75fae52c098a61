/*
 * Feeds small text drawings to the level parser and compares the JSON it writes, or the error it
 * throws. Settings and cells are tested apart, then the faults of a single drawing, then the rules
 * for several levels in one text. Errors are matched with their line number, because that is what
 * leads the author of a drawing to the mistake.
 */
#include "levelbake/LevelParser.h"

#include "levelbake/DrawingError.h"
#include "levelbake/LevelJson.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace quimbo::levelbake {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

json cell(int type, int fruit, int jar, int chain, int hitpoints) {
    return {{"type", type}, {"fruit", fruit}, {"jar", jar}, {"chain", chain}, {"hitpoints", hitpoints}};
}

TEST(LevelParser, WritesEverySettingIntoTheLevelFile) {
    // Level 12 becomes id 11, and the repeated plum stays twice in the pool.
    json file = json::parse(drawingToJson(R"(
        level 12 Sample
        goal fruit plum 25   // a comment
        limit 90 seconds
        stars 100 200 300
        fruits plum plum coconut
        bonus clock 5 8  crossbomb 20 20
        .. .. ..
        .. .. ..)"));
    // The cells have a test of their own. The comparison below is between parsed values, so
    // spacing and the order of keys do not matter.
    file.erase("data");
    EXPECT_EQ(file, json::parse(R"({
        "id": 11, "isAuto": 0, "dimensionX": 3, "dimensionY": 2,
        "firstStar": 100, "secondStar": 200, "thirdStar": 300, "limitType": 1, "limitValue": 90,
        "victoryType": 3, "victoryValue": 25, "victoryFruitType": 6, "fruitPool": [6, 6, 10],
        "obstacles": 0, "singleStones": 0, "doubleStones": 0, "singleChains": 0, "doubleChains": 0,
        "singleJars": 0, "doubleJars": 0,
        "bonusPool": [{"type": 3, "min": 5, "max": 8}, {"type": 8, "min": 20, "max": 20}]})"));
}

TEST(LevelParser, WritesCellsByColumnAndTellsTouchingHivesAndBigJarsApart) {
    const json file = json::parse(drawingToJson(R"(
        JJ JJ EE o|W1
        JJ JJ EE X2
        JJ JJ EE ##
        JJ JJ EE %.)"));
    // A hive takes two cells and a big jar four. The negative numbers tell the jar's other parts
    // apart: -1 is right of the main cell, -2 below it and -3 diagonal.
    const json upper = cell(-5, 0, 0, 0, -1), lower = cell(-4, 0, 0, 0, -1), main = cell(-6, 0, 0, 0, 4);
    const auto quarter = [](int part) { return cell(-7, 0, 0, 0, part); };
    // The outer list runs over columns. The first drawn column, JJ four times, is two jars
    // stacked, so it reads main, lower left, main, lower left.
    const json columns{
        {main, quarter(-2), main, quarter(-2)},
        {quarter(-1), quarter(-3), quarter(-1), quarter(-3)},
        {upper, lower, upper, lower},
        {cell(5, 10, 1, 2, 0), cell(-2, 0, 2, 0, 2), cell(-1, 0, 0, 0, 0), cell(8, 0, 0, 0, 0)},
    };
    EXPECT_EQ(file["data"], columns);
}

TEST(LevelParser, NamesTheLineOfEachFault) {
    const struct {
        const char* text;
        int line;
        const char* fault;
    } cases[] = {
        {"\n", 1, "no level"},
        {"goal points 5", 1, "no board"},
        {".. ..\n\n.. ?.", 3, "unknown sign '?'"},
        {".. ..\n.. .. ..", 2, "3 cells"},
        {". . . . . . . . . .", 1, "at most 9"},
        {".\n.\n.\n.\n.\n.\n.\n.\n.\n.", 10, "at most 9"},
        {"ak", 1, "contradict"},
        {"xw", 1, "only plain and line"},
        {"#1", 1, "hole"},
        {"..\nHH", 2, "lower half"},
        {"HH\nhh", 1, "lower half"},
        {"JJ JJ JJ\nJJ JJ JJ", 1, "big jar in column 3"},
        {"..\nlimits 5 moves", 2, "unknown setting"},
        {"limit 5\n..", 1, "more values"},
        {"limit 5x moves\n..", 1, "not a number"},
        {"limit 5 moves now\n..", 1, "too many"},
        {"stars 30 20 40\n..", 1, "at least 30"},
        {"fruits apple mango\n..", 1, "mango"},
        {"pace hard\npace hard\n..", 2, "twice"},
    };
    for (const auto& broken : cases) {
        const std::string place = "drawing:" + std::to_string(broken.line) + ": ";
        EXPECT_THAT([&] { parseLevel(broken.text); },
                    ThrowsMessage<DrawingError>(testing::AllOf(StartsWith(place), HasSubstr(broken.fault))))
            << broken.text;
    }
}

TEST(LevelParser, CampaignLevelsAreCompleteAndInOrder) {
    const std::string body =
        "pace hard\ngoal jars all\nlimit 9 moves\nstars 1 2 3\nfruits kiwi\nbonus none\n.1\n";
    const auto secondLevel = [&](const std::string& text) {
        // Copies its text, because it is called after the outer lambda has returned.
        return [=] { parseLevels("level 11\n" + body + text, "isle.txt", 10); };
    };
    EXPECT_NO_THROW(secondLevel("level 12\n" + body)());
    EXPECT_THAT(secondLevel("level 13\n" + body),
                ThrowsMessage<DrawingError>(StartsWith("isle.txt:9: level 12")));
    // A lone board is enough for a single drawing, but not for a level of the campaign.
    EXPECT_THAT(secondLevel("level 12\n.."),
                ThrowsMessage<DrawingError>(StartsWith("isle.txt:9: this level has no")));
}

} // namespace
} // namespace quimbo::levelbake
