/*
 * Bakes tiny asset folders and checks what reaches the bundle, from the pixels on atlas pages to
 * the files left after a second run. The fixture writes two SVG templates, and the tests supply
 * the rows of the picture list that fill them in. Results are read back through the atlas XML, so
 * drawing, packing and publishing are checked in one go.
 */
#include "bake/Bake.h"

#include "bake/Image.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

namespace quimbo::bake {
namespace {

constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};

class Bake : public testing::Test {
protected:
    Bake() {
        const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8">)";
        source("art/a/tile.svg", svg + R"(<rect width="${width:8}" height="8" fill="${fill}"/></svg>)");
        source("art/a/scene.svg", svg + R"(<image width="8" height="8" href="${picture:${of}}"/></svg>)");
    }

    void source(const char* name, const std::string& text) { writeFile(folder_ / "assets" / name, text); }

    // Returns how many results had to be made anew. The build folder stays between calls within
    // one test, which is what makes a second run incremental.
    int bake(const std::string& rows) {
        source("art/a/pictures.tsv", rows);
        return bakeBundle({.assets = folder_ / "assets", .build = folder_ / "build", .threads = 3});
    }

    fs::path game(const std::string& name) const { return folder_ / "build/bundle/assets/all/game" / name; }

    /// The pixel at an offset from a picture's corner, found as the game finds it.
    Pixel inAtlas(const std::string& atlas, const char* name, int x, int y) const {
        // Offsets may be negative or beyond the picture's size, to reach the border around it.
        pugi::xml_document xml;
        xml.load_file(game(atlas + ".xml").c_str());
        const pugi::xml_node root = xml.child("TextureAtlas");
        const pugi::xml_node region = root.find_child_by_attribute("SubTexture", "name", name);
        // A lookup on the wrong page fails here, so the tests also prove which page a picture went
        // to.
        if (!region) throw std::out_of_range(name);
        return Image::readPng(game(root.attribute("imagePath").value()))
            .at(region.attribute("x").as_int() + x, region.attribute("y").as_int() + y);
    }

    ScratchFolder folder_;
};

TEST_F(Bake, AtlasesExtrudeEdgesBleedColourAndSpillOntoFurtherPages) {
    bake("tile\ttile.svg\t8x16\tboard\tfill=red\n"
         "half\ttile.svg\t8x8\tboard\tfill=blue width=4\n"
         "first\ttile.svg\t2044x4\tui\tfill=red\n"
         "second\ttile.svg\t4x2044\tui\tfill=blue\n");
    // The tile covers x 0 to 7 and y 0 to 15, so (-2, -2) and (9, 17) lie in opposite corners of a
    // border two pixels wide.
    EXPECT_EQ(inAtlas("board", "tile", -2, -2), RED);
    EXPECT_EQ(inAtlas("board", "tile", 9, 17), RED);
    EXPECT_EQ(inAtlas("board", "half", -2, 9), BLUE);
    // With width=4 only columns 0 to 3 are painted. Column 5 is transparent but must still carry
    // blue, or smooth scaling would mix a foreign colour into the edge.
    EXPECT_EQ(inAtlas("board", "half", 5, 4), (Pixel{0, 0, 255, 0}));
    // With its border each picture is 2048 long, one across and one down, so they cannot share a
    // page of 2048 by 2048. The second page is 4 + 2 + 2 = 8 high.
    EXPECT_EQ(inAtlas("ui", "second", 3, 2043), BLUE);
    EXPECT_EQ(inAtlas("ui2", "first", 2043, 3), RED);
    EXPECT_EQ(Image::readPng(game("ui2.png")).height(), 8);
}

TEST_F(Bake, RedoesWhatChangedAndRemovesOnlyItsOwnLeftovers) {
    const std::string steady = "scene\tscene.svg\t8x8\tgame\tof=tile\nother\ttile.svg\t8x8\tgame\tfill=tan\n";
    EXPECT_EQ(bake(steady + "tile\ttile.svg\t8x8\tgame\tfill=red"), 3);
    // The tile changed and the scene shows it, so two are redone while "other" is kept.
    EXPECT_EQ(bake(steady + "tile\ttile.svg\t8x8\tgame\tfill=blue"), 2);
    EXPECT_EQ(Image::readPng(game("scene.png")).at(4, 4), BLUE);

    fs::remove(game("tile.png"));
    writeFile(game("foreign.txt"), "another tool's");
    // The blue tile is still cached, so nothing is made, yet its deleted file comes back. Scene
    // and other have lost their rows and so lose their files.
    EXPECT_EQ(bake("tile\ttile.svg\t8x8\tgame\tfill=blue"), 0);
    EXPECT_THAT(filesUnder(game("")), testing::ElementsAre(game("foreign.txt"), game("tile.png")));
}

TEST_F(Bake, StopsWithTheNameOfABrokenSource) {
    const auto expectStop = [&](const char* rows, const char* message) {
        EXPECT_THAT([&] { bake(rows); },
                    testing::ThrowsMessage<std::exception>(testing::ContainsRegex(message)));
    };
    source("art/a/torn.svg", "<svg><g></svg>");
    expectStop("x\ttorn.svg\t8x8\tui\ny\tscene.svg\t8x8\tui\tof=x", "torn.svg: rsvg-convert failed");
    expectStop("# a comment\nx\ttile.svg\t8by8\tui", "pictures.tsv:2: '8by8'");
    expectStop("x\ttile.svg\t8x8\t../x.png", "no destination");
    expectStop("x\ttile.svg\t2045x8\tui", "pictures.tsv:1: too large");
    expectStop("x\ttile.svg\t8x8\tui\nx\ttile.svg\t8x8\tmap", "'x' is also at");
    expectStop("x\tscene.svg\t8x8\tui\tof=y", "no picture 'y'");
    expectStop("x\tscene.svg\t8x8\tui\tof=y\ny\tscene.svg\t8x8\tui\tof=x", "shows itself");

    source("sound/effects/loud.recipe", "synth sound.wav 0.1 sine 440 gain 9");
    expectStop("", "loud.recipe: .*clipped");
    // The loud recipe is still in place, but plain files are checked before any sound is made, so
    // the torn JSON is what gets reported.
    source("json/torn.json", "{");
    expectStop("", "torn.json");
}

} // namespace
} // namespace quimbo::bake
