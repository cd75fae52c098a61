/*
 * Follows the player's save from game to disk and back. The tests put bytes in the storage folder,
 * launch, change something through Content or LocalStore, and compare the files that result.
 * Between them they cover a new player, an old save, a damaged one, a failed write and a folder
 * already in use. What can't be read is kept under another name, and unknown keys survive.
 */
#include "content/Content.h"
#include "core/Game.h"
#include "engine/Errors.h"
#include "engine/LocalStore.h"
#include "support/GameTest.h"

namespace quimbo {

using PlayerSaveTest = GameTest;

TEST_F(PlayerSaveTest, ANewPlayerIsWrittenAndReadBackAfterARelaunch) {
    launch();
    EXPECT_EQ(readStored("save.json"), R"({"levelsFinished": 0, "soundOn": 1, "musicOn": 1, "currentMapId": 0,
        "mapsUnlocked": 3, "packagesPurchased": [],
        "levels": [{"id": 0, "stars": 0, "highscore": 0, "completed": 0, "dateFinished": "not"}]})"_json);

    Content::addLevel(1, 0, 0, false);
    Content::addPackage("quimbolevel17");
    // Buying the same package again must not add a second entry, hence the size of 1 below.
    Content::addPackage("quimbolevel17");
    // A level added during play has no date yet; the next launch fills in "not".
    EXPECT_FALSE(readStored("save.json")["levels"][1].contains("dateFinished"));
    launch();
    EXPECT_TRUE(Content::checkIfPackagePurchased("quimbolevel17"));
    EXPECT_EQ(readStored("save.json")["packagesPurchased"].size(), 1);
    EXPECT_EQ(readStored("save.json")["levels"][1]["dateFinished"], "not");
}

TEST_F(PlayerSaveTest, AnOldSaveIsBroughtUpToDateAndKeepsWhatWeDontKnow) {
    // Any number but 0 is a won level, and is written back as it stands.
    writeStored("save.json", R"({"levelsFinished": 2, "soundOn": 0, "musicOn": true, "mapsUnlocked": 1,
        "currentMapId": 7, "hat": "straw", "levels": [{"id": 0, "stars": 2, "highscore": 90, "completed": 1, "pet": 4},
                                                      {"id": 1, "stars": 3, "highscore": 50, "completed": 2}]})");
    launch();
    json saved = readStored("save.json");
    // The dates are checked and then erased, so that the rest can be compared as a whole.
    for (const int level : {0, 1}) {
        json& entry = saved["levels"][level];
        EXPECT_EQ(parseDate(entry["dateFinished"].get<std::string>()), startDate);
        entry.erase("dateFinished");
    }
    // The launch raises mapsUnlocked from 1 to 3 and brings currentMapId down from 7 to 2, the
    // last of three maps. It also adds level 2, the one after the two won. The unknown "hat" and
    // "pet" stay.
    EXPECT_EQ(saved,
              R"({"levelsFinished": 2, "soundOn": 0, "musicOn": true, "mapsUnlocked": 3, "currentMapId": 2,
        "hat": "straw", "packagesPurchased": [],
        "levels": [{"id": 0, "stars": 2, "highscore": 90, "completed": 1, "pet": 4},
                   {"id": 1, "stars": 3, "highscore": 50, "completed": 2},
                   {"id": 2, "stars": 0, "highscore": 0, "completed": 0, "dateFinished": "not"}]})"_json);
}

TEST_F(PlayerSaveTest, ASaveThatCantBeUnderstoodIsKeptAsideAndNeverOverwritten) {
    // Some of these are broken JSON, while others parse but make no sense as a save, such as 40
    // levels finished with one entry. 1e999 is too large for a double, and the last case is nested
    // 100000 deep.
    const std::vector<std::string> damaged{"",
                                           R"({"levelsFinished": 3, "lev)",
                                           "[]",
                                           R"({"levelsFinished": 1, "levels": {"0": {}}})",
                                           R"({"levelsFinished": 40, "levels": [{"completed": 1}]})",
                                           R"({"levelsFinished": 0, "levels": [{"stars": 1e999}]})",
                                           std::string(100000, '[') + std::string(100000, ']')};
    for (const std::string& bytes : damaged) {
        // The game quits first, or it could still write over the bytes placed here.
        quit();
        writeStored("save.json", bytes);
        launch();
        EXPECT_EQ(readFile(storagePath("save.json.corrupt")), bytes);
        EXPECT_EQ(readStored("save.json")["levelsFinished"], 0);
    }
    // The newest damaged save takes the plain .corrupt name. The second one is still whole under
    // its number after five more.
    EXPECT_EQ(readFile(storagePath("save.json.corrupt.2")), damaged[1]);
}

TEST_F(PlayerSaveTest, AFailedWriteLeavesTheOldFileIsReportedAndPlayGoesOn) {
    writeSave(2);
    launch();
    const json before = readStored("save.json");
    // A folder now stands where the temporary file should go, and its subfolder keeps it from
    // being removed as an empty one.
    create_directories(storagePath("save.json.tmp/in the way"));
    testing::internal::CaptureStderr();
    Content::addPackage("first");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("could not write"));
    EXPECT_EQ(readStored("save.json"), before);

    remove_all(storagePath("save.json.tmp"));
    Content::addPackage("second");
    // The first package was kept in memory when its write failed, so the next good write stores
    // both.
    EXPECT_EQ(readStored("save.json")["packagesPurchased"], json({"first", "second"}));
}

TEST_F(PlayerSaveTest, AStoreKeepsUnknownKeysAndStartsEmptyWhenDamaged) {
    writeStored("GOOD.json", R"({"theirs": [1], "count": "many"})");
    writeStored("BAD.json", "[1]");
    launch();
    LocalStore good("GOOD");
    EXPECT_EQ(good.findInt("count"), std::nullopt);
    good.set("count", 3);
    good.flush();
    EXPECT_EQ(readStored("GOOD.json"), R"({"theirs": [1], "count": 3})"_json);

    // Nothing was set, yet the flush writes an empty object, and the damaged bytes move to
    // .corrupt.
    LocalStore("BAD").flush();
    EXPECT_EQ(readStored("BAD.json"), json::object());
    EXPECT_EQ(readFile(storagePath("BAD.json.corrupt")), "[1]");
}

TEST_F(PlayerSaveTest, ASecondCopyOnTheSameFolderIsRefused) {
    launch();
    // The running game still holds the folder, so a second Storage must throw.
    EXPECT_THROW(Storage second(options.game.storage), FatalError);
}

} // namespace quimbo
