/*
 * Sends text commands to the game as an outside driver would and checks the JSON replies. The
 * tests cover the two clocks, a swap dragged at the stage positions that the game itself suggests,
 * and the bundle's contents. Parsing in the helper is a check of its own: a reply that is not
 * valid JSON fails the test.
 */
#include "drive/Commands.h"
#include "engine/Runtime.h"
#include "engine/Sheet.h"
#include "support/GameTest.h"

namespace quimbo {

class DriverCommandsTest : public GameTest {
protected:
    json ask(std::string_view line) { return json::parse(execute(game(), line)); }
};

TEST_F(DriverCommandsTest, WaitIsExactAndBadLinesAreErrors) {
    options.fps = 144;
    launch(0);
    // The carriage return shows that lines ending in the Windows manner are accepted too.
    for (const char* line : {"wait 1.01", "skip -60", "background", "wait 100", "foreground\r"})
        EXPECT_EQ(ask(line), json::object()) << line;
    // 1.01 seconds is 145.44 frames at 144 a second, so the wait must not be rounded to whole
    // frames. Time in the background does not count as game time.
    EXPECT_EQ(gameSeconds(), 1.01);
    // The date does move with the skip and in the background: 1.01 - 60 + 100 = 41.01 seconds.
    EXPECT_EQ(now() - startDate, std::chrono::milliseconds(41010));

    // The byte FF is not valid UTF-8, so the reply cannot simply repeat it and still be JSON.
    for (const char* line : {"", "dance", "wait", "wait -1", "wait nan", "tap 1 x", "press \xFF", "shot /"})
        EXPECT_TRUE(ask(line).contains("error")) << line;
}

TEST_F(DriverCommandsTest, ChooseGivesASwapThatTheBoardTakesAtTheCellsOnTheStage) {
    launch(2);
    EXPECT_TRUE(ask("choose").contains("error"));
    ask("level 0");
    ask("wait 1");
    const json choice = ask("choose");
    const json& from = choice["from"];
    const json& to = choice["to"];
    // Read before the drag, because an accepted swap costs one move.
    const int limit = ask("board")["limitValue"];
    ask("down " + from["x"].dump() + " " + from["y"].dump());
    ask("move " + to["x"].dump() + " " + to["y"].dump());
    ask("up " + to["x"].dump() + " " + to["y"].dump());
    ask("wait 3");
    EXPECT_EQ(ask("board")["limitValue"], limit - 1);
    // Exactly one step apart in one direction, so the cells are neighbours.
    EXPECT_EQ(std::abs(int(from["cell"][0]) - int(to["cell"][0])) +
                  std::abs(int(from["cell"][1]) - int(to["cell"][1])),
              1);
}

TEST_F(DriverCommandsTest, NoTwoPicturesOrSoundsOfTheBundleAreTheSame) {
    launch();
    const json listed = ask("assets");
    EXPECT_EQ(listed["textures"]["jablko"], json({144, 144}));
    EXPECT_TRUE(listed["textures"].contains("tutorial19"));
    EXPECT_GE(listed["sounds"]["podklad.wav"], 60);

    // Pictures and sounds share one map from the hash of their bytes to the first name that had
    // them.
    std::map<std::size_t, std::string> seen;
    const auto expectNew = [&](std::string_view bytes, const std::string& name) {
        const auto [first, isNew] = seen.emplace(std::hash<std::string_view>()(bytes), name);
        EXPECT_TRUE(isNew) << name << " is the same as " << first->second;
    };
    std::map<std::shared_ptr<Sheet>, Bitmap> sheets;
    for (const Texture& texture : assets().getTextures("")) {
        Bitmap& sheet = sheets[texture.sheet];
        // Textures share sheets, so the pixels are taken once for each sheet and kept for the
        // textures that follow.
        if (sheet.pixels.empty()) sheet = texture.sheet->takePixels();
        std::string bytes;
        // Copies only the texture's own rows, since whole sheets would include its neighbours.
        for (int y = int(texture.region.y); y < texture.region.bottom(); ++y)
            bytes.append(reinterpret_cast<const char*>(&sheet.at(int(texture.region.x), y)),
                         sizeof(Colour) * std::size_t(texture.width()));
        expectNew(bytes, texture.name);
    }
    for (const auto& file : std::filesystem::directory_iterator(bundlePath("assets/sounds")))
        expectNew(readFile(file.path()).value_or(""), file.path().filename());
}

} // namespace quimbo
