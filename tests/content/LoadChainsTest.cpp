/*
 * Launches the game on a test bundle, whole or damaged, and checks what loading makes of it. Some
 * gaps are tolerated: a missing language, an optional file, a help page that won't decode. Others
 * must end the launch with BadBundle. Those cases go through expectRefusedWith(), which damages
 * one file, lets expectRefused() launch and check the player's folder, and then puts the file
 * back.
 */
#include "content/Content.h"
#include "content/LyricsManager.h"
#include "core/Utils.h"
#include "drive/Autoplay.h"
#include "engine/Errors.h"
#include "support/GameTest.h"

namespace quimbo {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

// Holds the checks for a refused launch. Both work on the fixture's own bundle and storage folder,
// so each case must leave the bundle as it found it.
class LoadChainsTest : public GameTest {
protected:
    /// The launch must end with a line that names the file, and leave the player's folder alone. The player
    /// is no new one, so that the help pages are not loaded.
    void expectRefused(const std::string& path, const std::string& reason = "") {
        SCOPED_TRACE(path);
        // This save is the folder's one file, so the count of 1 below shows that the launch added
        // nothing, not even a temporary or set-aside copy.
        writeSave(3);
        const auto save = readFile(storagePath("save.json"));
        // An empty reason is a substring of any message, so by default only the path and its colon
        // are checked.
        EXPECT_THAT([&] { launch(); },
                    testing::ThrowsMessage<BadBundle>(AllOf(HasSubstr(path + ": "), HasSubstr(reason))));
        // Quitting comes before the folder is examined, so that anything written on the way out is
        // caught too.
        quit();
        const std::filesystem::directory_iterator files(options.game.storage);
        EXPECT_EQ(std::distance(begin(files), end(files)), 1);
        EXPECT_EQ(readFile(storagePath("save.json")), save);
    }

    /// The same with those bytes, or none, in the file's place for one launch.
    void expectRefusedWith(const std::string& path, const std::optional<std::string>& bytes,
                           const std::string& reason = "") {
        const std::string sound = readFile(options.game.bundle / path).value_or("");
        bytes ? replaceInBundle(path, *bytes) : removeFromBundle(path);
        expectRefused(path, reason);
        // Without this the next case would start with two damaged files, and the message might
        // name the wrong one.
        replaceInBundle(path, sound);
    }
};

TEST_F(LoadChainsTest, TheSplashGoesWithChainBWhileChainAStillReads) {
    // The checks fall at 0.02, 0.08 and 0.28 seconds: the splash alone, then no splash but content
    // still unloaded, then everything loaded.
    launch(0.02);
    ASSERT_EQ(game().scene().size(), 1);
    EXPECT_EQ(game().scene().back().bounds, (Rect{0, 0, 720, 1280}));
    game().wait(0.06);
    EXPECT_FALSE(shows(""));
    EXPECT_FALSE(Content::isLoaded());
    game().wait(0.2);
    EXPECT_THAT(traces(), Contains("ALL LEVELS LOADED !"));
    EXPECT_EQ(Content::boards().size(), 150);
    EXPECT_EQ(Content::maps().size(), 3);
    EXPECT_EQ(Content::checkForPackage(34), "quimbolevel27");
}

TEST_F(LoadChainsTest, TheLanguageFallsBackToEnglishAndThenToTheKeys) {
    const std::string polish = readBundled("assets/json/lyrics/pl_lyrics.json")["youFailed"];
    // Put between the folder and "_lyrics.json", the last language would lead back to the Polish
    // file. English is expected, so a language must not work as a path.
    for (const auto& [language, text] : std::map<std::string, std::string>{
             {"pl", polish}, {"de", "you failed"}, {"xu", "you failed"}, {"../lyrics/pl", "you failed"}}) {
        options.game.language = language;
        launch(0.01);
        EXPECT_EQ(LyricsManager::text("youFailed"), text) << language;
    }
    removeFromBundle("assets/json/lyrics");
    // Capturing starts before the launch, as the complaint about the missing table is printed
    // during it.
    testing::internal::CaptureStderr();
    launch();
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("text table assets/json/lyrics/en_lyrics.json"));
    EXPECT_EQ(LyricsManager::text("youFailed"), "youFailed");
}

TEST_F(LoadChainsTest, OptionalFilesMayBeMissing) {
    removeFromBundle("assets/json/locs/packages.json");
    removeFromBundle("assets/json/levels/data20.json");
    removeFromBundle("assets/json/locs/lokacje1.json");
    launch();
    EXPECT_EQ(Content::numberOfMaps(), 1);
    // Levels are counted up to the first gap: without data20.json only 0 to 19 remain, though
    // later files are still in the bundle. Maps stop at lokacje1.json in the same way.
    EXPECT_EQ(Content::boards().size(), 20);
    EXPECT_EQ(Content::getPackagePrice(17), "price not found");
    EXPECT_FALSE(Utils::loadJSON("nothing.json", [](JsonView) {}));
    EXPECT_THAT(traces(), Contains(testing::EndsWith("WHILE TRYING DOWNLOAD FROM: (nothing.json)")));
}

TEST_F(LoadChainsTest, ABadBundleFileEndsTheStartAndTouchesNoPlayerFile) {
    const std::string level = "assets/json/levels/data149.json";
    // Changes one key of a real level, so that the refusal can only come from that key.
    const auto levelWith = [&](const char* key, const json& value) {
        json record = readBundled(level);
        record[key] = value;
        return record.dump();
    };
    // A nullopt takes the file away, and a string replaces its bytes. No reasons are listed, so
    // any message that names the file will do.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
        {"scoring.json", std::nullopt},
        {"scoring.json", R"({"standard": "five"})"},
        {"assets/json/locs/maps.json", std::nullopt},
        {"assets/json/locs/lokacje0.json", std::nullopt},
        {"assets/json/locs/lokacje1.json", readBundled("assets/json/locs/lokacje0.json").dump()},
        {"assets/json/locs/packages.json", "{"},
        {"assets/json/lyrics/en_lyrics.json", "[]"},
        {"assets/all/game/ui.xml",
         "<TextureAtlas><SubTexture name='far' x='9000' y='0' width='1' height='1'/>"
         "</TextureAtlas>"},
        {"assets/fonts/LuckiestGuy.ttf", "no font"},
        {"assets/all/game/ui.png",
         readFile(options.game.bundle / "assets/all/game/ui.png")->substr(0, 100000)},
        {"assets/all/tutorial/atf7.png", std::nullopt},
        {"assets/logo/icon.png", "\x89PNG"},
        {level, levelWith("isAuto", 1)},
        {level, levelWith("victoryType", 5)},
        {level, levelWith("data", json::array())},
    };
    for (const auto& [path, bytes] : cases)
        expectRefusedWith(path, bytes);
}

TEST_F(LoadChainsTest, EveryPictureThatAScreenNeedsIsThereAndSoundAtStart) {
    const std::string missing = "the file is missing or can't be read";
    const std::string window = "assets/all/game/okno_bg.png";
    // The signature, a header that claims 30000 x 30000 pixels, and the end chunk: a few bytes in all.
    const std::string huge = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x75\x30\0\0\x75\x30", 24) +
                             std::string(9, '\0') + std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12);
    // The third member is the expected reason. The pieces of huge carry explicit lengths because a
    // string made from a bare literal ends at the first zero byte. Its first 24 bytes are the
    // signature (8), chunk length and type (8), and width and height (8); 0x7530 is 30000.
    const std::vector<std::tuple<std::string, std::optional<std::string>, std::string>> cases{
        {"manifest.txt", std::nullopt, missing},
        {"assets/all/game/ui.xml", std::nullopt, missing},
        {"assets/all/game/board.xml", std::nullopt, missing},
        {"assets/all/tutorial/atf6.xml", std::nullopt, missing},
        {"assets/all/tutorial/atf6.xml",
         "<TextureAtlas><SubTexture name='far' x='0' y='0' width='9000' height='1'/></TextureAtlas>",
         "lies outside the atlas"},
        {window, std::nullopt, missing},
        {"assets/all/game/mapa_lokacji_bg_tlo_wieloekranowe_2.png", std::nullopt, missing},
        {window, readFile(options.game.bundle / window)->substr(0, 5000), "the file is cut short"},
        {"assets/embedded/notifications_png.png", huge, "the picture's size is out of range"},
    };
    for (const auto& [path, bytes, reason] : cases)
        expectRefusedWith(path, bytes, reason);
}

TEST_F(LoadChainsTest, AHelpPageThatFailsToDecodeDrawsNothingAndPlayGoesOn) {
    for (const char* page : {"atf6", "atf7", "atf8"}) {
        const std::string path = "assets/all/tutorial/" + std::string(page) + ".png";
        std::string bytes = readFile(options.game.bundle / path).value();
        // The first 33 bytes are the PNG signature (8) and the whole header chunk (25), and the
        // last 12 are the end chunk. Only what lies between them is spoilt, so the launch accepts
        // the picture and decoding it fails.
        std::fill(bytes.begin() + 33, bytes.end() - 12,
                  'x'); // Sound at both ends, which is all the start sees.
        replaceInBundle(path, bytes);
    }
    writeSave(3);
    launch().level(0);
    game().wait(1);
    press({"butt_main_pause_OFF", "butt_help_OFF"});
    game().wait(1);
    ASSERT_TRUE(shows("tutorial1"));
    // The trace is looked for only after a draw, with the help page on show.
    game().draw();
    EXPECT_THAT(traces(), Contains(AllOf(HasSubstr("assets/all/tutorial/"), HasSubstr("can't be decoded"))));

    // Both windows are closed again, so that autoplay() can finish the level that was paused.
    press({"butt_main_close_OFF", "butt_play_continue_OFF"});
    autoplay(game());
    EXPECT_TRUE(shows("NEW HIGHSCORE"));
}

} // namespace quimbo
