/*
 * Checks what becomes of the player's three stored files when they are damaged, wrongly typed,
 * unreadable, old or absent. One table pairs each file with a way to read and write a single
 * number, so one test body can run over all three, and a second table lists damages to single
 * values. The usual path is to launch, store known values through the game's own calls, quit,
 * tamper with the bytes in storage and launch again. The result is judged by the values read, by
 * what the start wrote to standard error and by the bytes of each file and of its .bak and
 * .corrupt neighbours.
 */
#include "content/Content.h"
#include "external/payment/PaymentManager.h"
#include "external/premium/PremiumManager.h"
#include "support/GameTest.h"

#include <fmt/core.h>
#include <sys/stat.h>

#include <fstream>

namespace quimbo {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

/// One number in one of the player's three files, and the game's own way to write that file.
struct PlayerFile {
    // The name inside the storage folder. The tests append .bak, .corrupt and .tmp to it to reach
    // the neighbouring files.
    std::string name;
    // Asks the game for its current value and does not open the file itself, so a test has to
    // launch before the answer says anything about the stored bytes.
    std::function<int()> read;
    // Has to store the value as well as change it, because the tests look at the file right
    // afterwards or after another launch.
    std::function<void(int)> write;
};

// Hands out a reference, so assigning to its count changes the game's own package. The list must
// not be empty. The tests rely on its first entry being the row with the id "time 01".
PremiumPackage& firstTimeAid() {
    return *PremiumManager::getPackages(PackageType::TIME_TYPE).front();
}

// Built once, on the first call. The lambdas capture nothing and look up the player data or
// package anew each time, so the table stays usable after the game is launched again.
const std::vector<PlayerFile>& playerFiles() {
    static const std::vector<PlayerFile> files{
        {"save.json", [] { return Content::playerData().levels.front().highscore; },
         [](int value) {
             // The value is set in memory first, as the save that follows takes no argument and
             // could not know of it otherwise.
             Content::playerData().levels.front().highscore = value;
             Content::savePlayerData();
         }},
        {"PLAYER_PACKAGES.json", [] { return firstTimeAid().count; },
         [](int value) {
             firstTimeAid().count = value;
             PremiumManager::savePlayerPackages();
         }},
        {"QUIMBO_TRANSACTIONS.json", PaymentManager::unlockedLevel, PaymentManager::saveUnlockedLevel},
    };
    return files;
}

class PlayerFilesTest : public GameTest {
protected:
    /// Launches with standard error caught, and answers what was written there.
    std::string launchAndListen() {
        // The capture must begin before the launch, because the messages looked for are written
        // during the start. Fetching the text also ends the capture, so each call hears one start.
        testing::internal::CaptureStderr();
        launch();
        return testing::internal::GetCapturedStderr();
    }

    /// The bytes of the player's three files and of their last good copies.
    std::map<std::string, std::string> storedFiles() const {
        // A missing file is recorded as an empty string. The map therefore has the same six keys
        // each time, and at() can be used on it without a check.
        std::map<std::string, std::string> files;
        for (const PlayerFile& file : playerFiles())
            for (const std::string& name : {file.name, file.name + ".bak"})
                files[name] = readFile(storagePath(name)).value_or("");
        return files;
    }
};

/// One value of a player file damaged as a byte flipped or a hand edit would.
struct DamagedValue {
    std::string file;
    std::string damage;
    // A plain function pointer is enough because the lambdas in the table capture nothing. It
    // changes the parsed document in place.
    void (*damageIn)(json& file);
};

// Returns a reference into the document it was given, so the caller damages the real row and not a
// copy.
json& rowOf(json& file, std::string_view id) {
    for (json& entry : file["packages"])
        if (entry["id"] == id) return entry;
    // Throwing makes a case fail loudly when its row is absent. Otherwise the file would go back
    // undamaged and the case would test nothing.
    throw std::out_of_range("no count of " + std::string(id));
}

void misspell(json& file, const std::string& key, const std::string& misspelt) {
    // The value is copied to the new key before the old key is erased, since erasing first would
    // lose it.
    file[misspelt] = file[key];
    file.erase(key);
}

// Each entry is tried alone on a file that is otherwise whole, and the result is still valid JSON,
// so the fault has to be found in the values and not by the parser. Some damaged texts spell the
// true number: "7" stands where the count is 7, so only the message and the .corrupt file show
// that it was noticed.
const std::vector<DamagedValue> damagedValues{
    {"save.json", "a switch as text", [](json& file) { file["soundOn"] = "0"; }},
    {"save.json", "a switch misspelt", [](json& file) { misspell(file, "soundOn", "soundOm"); }},
    {"save.json", "a highscore as text", [](json& file) { file["levels"][0]["highscore"] = "500"; }},
    {"save.json", "stars null", [](json& file) { file["levels"][1]["stars"] = nullptr; }},
    {"save.json", "the count of won levels as text", [](json& file) { file["levelsFinished"] = "5"; }},
    {"save.json", "a date as a number", [](json& file) { file["levels"][1]["dateFinished"] = 1; }},
    {"save.json", "a level's entry twice",
     [](json& file) { file["levels"].insert(file["levels"].begin() + 2, file["levels"][2]); }},
    {"save.json", "level packages as text", [](json& file) { file["packagesPurchased"] = "quimbolevel17"; }},
    {"save.json", "level packages null", [](json& file) { file["packagesPurchased"] = nullptr; }},
    {"PLAYER_PACKAGES.json", "counts misspelt", [](json& file) { misspell(file, "packages", "packagew"); }},
    {"PLAYER_PACKAGES.json", "no counts", [](json& file) { file["packages"] = json::array(); }},
    {"PLAYER_PACKAGES.json", "counts null", [](json& file) { file["packages"] = nullptr; }},
    {"PLAYER_PACKAGES.json", "counts in an object", [](json& file) { file["packages"] = json::object(); }},
    {"PLAYER_PACKAGES.json", "a count as text", [](json& file) { rowOf(file, "time 01")["value"] = "7"; }},
    {"PLAYER_PACKAGES.json", "a count null", [](json& file) { rowOf(file, "time 01")["value"] = nullptr; }},
    {"PLAYER_PACKAGES.json", "a count without its value",
     [](json& file) { rowOf(file, "time 01").erase("value"); }},
    {"PLAYER_PACKAGES.json", "a count's value misspelt",
     [](json& file) { misspell(rowOf(file, "time 01"), "value", "valeu"); }},
    {"PLAYER_PACKAGES.json", "the daily reward's day as a number",
     [](json& file) { file["dailyReward"] = 5; }},
    {"PLAYER_PACKAGES.json", "the recharge's mark null",
     [](json& file) { file["rechargeGranted"] = nullptr; }},
    {"QUIMBO_TRANSACTIONS.json", "adverts off as text", [](json& file) { file["noads"] = "1"; }},
    {"QUIMBO_TRANSACTIONS.json", "adverts off misspelt",
     [](json& file) { misspell(file, "noads", "noadr"); }},
    {"QUIMBO_TRANSACTIONS.json", "premium levels off as text", [](json& file) { file["nolevels"] = "1"; }},
    {"QUIMBO_TRANSACTIONS.json", "premium levels off null", [](json& file) { file["nolevels"] = nullptr; }},
    {"QUIMBO_TRANSACTIONS.json", "level packages as text",
     [](json& file) { file["packages"] = "quimbolevel17"; }},
    {"QUIMBO_TRANSACTIONS.json", "level packages null", [](json& file) { file["packages"] = nullptr; }},
    {"QUIMBO_TRANSACTIONS.json", "a level as text", [](json& file) { file["unlockedLevel"] = "4"; }},
};

int ownAids() {
    return firstTimeAid().count;
}

/// Every value that `own` holds stands in `now` as it was. A misspelt key may stay beside it.
void expectEveryValueOf(const json& own, const json& now) {
    // A key missing from `now` is read as null, so it fails unless `own` holds null there too.
    // Only top-level keys are walked; arrays such as the levels are compared whole. Extra keys in
    // `now` go unnoticed.
    for (const auto& [key, value] : own.items())
        EXPECT_EQ(now.value(key, json()), value) << key;
}

// Each file goes through two rounds. In the first its copy is good and the number 7 must come
// back; in the second both are damaged and the number falls to 0.
TEST_F(PlayerFilesTest, ADamagedFileIsSetAsideAndTheGameStartsFromItsLastGoodCopy) {
    // The text breaks off inside a key, so it fails to parse as a whole and no single value can be
    // saved from it.
    constexpr std::string_view damaged = R"({"levelsFinished": 3, "lev)";
    for (const PlayerFile& file : playerFiles()) {
        SCOPED_TRACE(file.name);
        const std::string copy = file.name + ".bak";
        launch();
        file.write(7);
        // Taken while the game still runs, so the copy must already match its file after the write
        // and not only after quitting.
        const auto good = readFile(storagePath(copy));
        EXPECT_EQ(good, readFile(storagePath(file.name))) << "the copy lags behind its file";
        quit();

        writeStored(file.name, damaged);
        EXPECT_THAT(launchAndListen(), HasSubstr(file.name + " can't be understood (not JSON"));
        EXPECT_EQ(file.read(), 7);
        quit();
        EXPECT_EQ(readFile(storagePath(file.name + ".corrupt")), damaged);
        EXPECT_EQ(readFile(storagePath(copy)), good) << "the start wrote over the good copy";
        // A second start must read 7 as well, which shows that the recovery holds beyond the run
        // that found the damage.
        launch();
        EXPECT_EQ(file.read(), 7);

        writeStored(file.name, damaged);
        // Without its first character the copy is just as unreadable but differs from the file, so
        // the two .corrupt files can be told apart by their bytes.
        writeStored(copy, damaged.substr(1));
        const std::string said = launchAndListen();
        EXPECT_THAT(said, HasSubstr("it is kept as " + file.name + ".corrupt and a new one is used instead"));
        EXPECT_THAT(said, HasSubstr(copy + " can't be understood either"));
        EXPECT_EQ(file.read(), 0);
        EXPECT_EQ(readFile(storagePath(copy + ".corrupt")), damaged.substr(1));
    }
}

// With no .bak file to mend from, a number stored as text must read as 0 while its well-typed
// neighbours keep their values.
TEST_F(PlayerFilesTest, AValueOfTheWrongTypeWithoutACopyReadsAsNothingAndIsToldByTheStartThatFindsIt) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"PLAYER_PACKAGES.json",
         R"({"packages": [{"id": "time 01", "value": "3"}, {"id": "live 02", "value": 1}], "rewards_added": []})"},
        {"QUIMBO_TRANSACTIONS.json", R"({"unlockedLevel": "4", "noads": 1, "theirs": true})"},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        writeStored(name, bytes);
        EXPECT_THAT(launchAndListen(), HasSubstr(name + " is not wholly understood"));
        // Both cases share this check. The number held as text, "3" or "4", must read as 0, and
        // the other file does not exist in that case, so the sum is 0 each time.
        EXPECT_EQ(firstTimeAid().count + PaymentManager::unlockedLevel(), 0);
        // The well-typed neighbour supplies the 1: in the first case one live package and adverts
        // on, 1 + 0; in the second no live package and adverts off, 0 + 1.
        EXPECT_EQ(PremiumManager::getSmallestLivePackage().count + int(PaymentManager::adsDisabled()), 1)
            << "the rest of the file was lost";
        EXPECT_EQ(readFile(storagePath(name + ".corrupt")), bytes);
        // Both files are saved whichever one was damaged, so the doubtful one is replaced with
        // well-typed values before the next start listens for complaints.
        PremiumManager::savePlayerPackages();
        PaymentManager::saveUnlockedLevel(2);
        quit();

        // Once it is written over, nothing is in doubt any more.
        EXPECT_THAT(launchAndListen(), Not(HasSubstr("quimbo:")));
        EXPECT_FALSE(exists(storagePath(name + ".corrupt.1")));
        EXPECT_EQ(PaymentManager::unlockedLevel(), 2);
        quit();
        // The key "theirs" stands only in the transactions case. There it must survive the rewrite
        // although the game was never told of it, and in the packages case it must not appear.
        EXPECT_EQ(readStored(name).contains("theirs"), name == "QUIMBO_TRANSACTIONS.json");
        // The saves above may have left good copies. They have to go, or the next case would no
        // longer run without a copy.
        std::filesystem::remove_all(options.game.storage);
    }
}

// Prepares one player with known values, keeps the bytes of all six files, and then replays every
// entry of the damage table against them.
TEST_F(PlayerFilesTest, ADamagedValueCostsNothingElseAndIsTold) {
    // A player with a highscore, aids and purchases, and a good copy of each file that holds the same.
    writeSave(5);
    launch();
    Content::playerData().soundOn = LooseFlag::number(false);
    Content::addPackage("quimbolevel17");
    Content::playerData().levels.front().highscore = 500;
    Content::savePlayerData();
    // Saved twice with different counts on purpose: a copy that lagged one save behind would hold
    // 6, and mending from it would miss the 7 expected below.
    for (const int aids : {6, 7}) {
        firstTimeAid().count = aids;
        PremiumManager::savePlayerPackages();
    }
    PaymentManager::disableAds();
    PaymentManager::disablePremiumLevels();
    PaymentManager::addPackage("quimbolevel17");
    PaymentManager::saveUnlockedLevel(4);
    quit();
    // Read after quitting, so that anything stored on the way out belongs to the reference too.
    const auto own = storedFiles();

    for (const DamagedValue& value : damagedValues) {
        SCOPED_TRACE(value.file + ": " + value.damage);
        // All six files are put back before each case, so neither the last damage nor its repair
        // reaches the next one.
        for (const auto& [name, bytes] : own)
            writeStored(name, bytes);
        json file = json::parse(own.at(value.file));
        value.damageIn(file);
        // Kept as a string because writing the document out again may lay it out differently from
        // the original. The .corrupt file must match these bytes, not the bytes from `own`.
        const std::string damaged = file.dump();
        writeStored(value.file, damaged);

        // Told by the start that finds it, which mends it from the copy and moves nothing else.
        const std::string said = launchAndListen();
        EXPECT_THAT(said, HasSubstr("quimbo: " + value.file + " "));
        EXPECT_THAT(said, HasSubstr(value.file + ".corrupt"));
        EXPECT_EQ(readFile(storagePath(value.file + ".corrupt")), damaged);
        // The same level package is recorded in two places, the save and the transactions, and a
        // damage to either must leave both answers true.
        EXPECT_TRUE(Content::checkIfPackagePurchased("quimbolevel17") &&
                    PaymentManager::hasPackage("quimbolevel17"));
        EXPECT_TRUE(PaymentManager::adsDisabled() && PaymentManager::premiumLevelsDisabled());
        EXPECT_EQ(ownAids(), 7);
        quit();
        // All six files are checked, not just the damaged one. They are compared by value because
        // a misspelt key may remain, so the bytes can differ from the original.
        for (const auto& [name, bytes] : own) {
            SCOPED_TRACE(name);
            expectEveryValueOf(json::parse(bytes), readStored(name));
        }
        EXPECT_EQ(readFile(storagePath(value.file + ".bak")), readFile(storagePath(value.file)));
        // Removed so that the next damage to this file is compared with its own kept bytes and not
        // with these.
        remove(storagePath(value.file + ".corrupt"));
    }
}

// Covers two starts that must stay silent: one with an empty storage and one with files in an
// older layout.
TEST_F(PlayerFilesTest, ANewPlayerAndAnOldPlayersFilesReadWithoutComplaint) {
    EXPECT_THAT(launchAndListen(), Not(HasSubstr("quimbo:")));
    quit();

    // The rows are deliberately out of order, and "time 01" alone has the value 2. Reading 2 later
    // shows that rows are matched by id, since a match by position would give 1.
    json counts = json::array();
    for (const char* id :
         {"time 03", "live 01", "live 02", "live 04", "live 100", "live 200", "move 01", "move 02", "move 03",
          "premium 01", "premium 02", "premium 03", "time 01", "time 02"})
        counts.push_back({{"value", std::string_view(id) == "time 01" ? 2 : 1}, {"id", id}});
    // An older game kept in each copy what its file held before its last change.
    for (const std::string copy : {"", ".bak"}) {
        // This layout has no rechargeGranted, and its dailyReward stands among the transactions.
        // Neither may count as damage.
        writeStored("PLAYER_PACKAGES.json" + copy, json({{"rechargeDate", "Thu Mar 5 12:00:00 GMT+0100 2026"},
                                                         {"rewards_added", {true, false, false}},
                                                         {"packages", counts}})
                                                       .dump());
        writeStored("QUIMBO_TRANSACTIONS.json" + copy, R"({"packages": ["quimbolevel17"], "noads": 1,
            "nolevels": 0, "unlockDate": "empty", "unlockedLevel": 0, "dailyReward": "2026-03-04"})");
    }
    EXPECT_THAT(launchAndListen(), Not(HasSubstr("quimbo:")));
    EXPECT_EQ(firstTimeAid().count, 2);
    EXPECT_TRUE(PaymentManager::adsDisabled());
    EXPECT_TRUE(PaymentManager::hasPackage("quimbolevel17"));
    // Saving over the old layout must not set the old files aside either, which the check for
    // .corrupt files after the quit covers.
    PremiumManager::savePlayerPackages();
    PaymentManager::saveUnlockedLevel(2);
    quit();
    for (const PlayerFile& file : playerFiles())
        EXPECT_FALSE(exists(storagePath(file.name + ".corrupt"))) << file.name;
}

/// What can stand in a file's place that no reader can read. The superuser reads a closed file all the same.
enum class Unreadable { folder, pipe, closedFile };

// The name is cleared first because mkfifo fails on an existing one. The assertion inside leaves
// only this function when it fails, not the test that called it.
void makeUnreadable(const std::filesystem::path& path, Unreadable how) {
    std::filesystem::remove(path);
    switch (how) {
    case Unreadable::folder: std::filesystem::create_directory(path); break;
    // Opening a pipe to read waits until someone writes to it, so a start that simply opened
    // whatever it found would hang here.
    case Unreadable::pipe: ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); break;
    case Unreadable::closedFile:
        // The stream is a temporary and closes at the end of this statement, so the bytes are
        // written before the permissions go. They are valid JSON, which leaves the permissions as
        // the one obstacle.
        std::ofstream(path) << "{}";
        std::filesystem::permissions(path, std::filesystem::perms::none);
        break;
    }
}

// Puts an obstacle in place of each file and each copy in turn, which makes 12 starts for the
// superuser and 18 for anyone else.
TEST_F(PlayerFilesTest, AFileThatCantBeReadStopsTheStartAndIsLeftAsItIs) {
    std::vector<Unreadable> ways{Unreadable::folder, Unreadable::pipe};
    if (::geteuid() != 0) ways.push_back(Unreadable::closedFile);
    launch();
    quit();
    const auto own = storedFiles();
    for (const PlayerFile& file : playerFiles())
        for (const std::string& name : {file.name, file.name + ".bak"})
            for (const Unreadable how : ways) {
                SCOPED_TRACE(fmt::format("{}, as {}", name, int(how)));
                makeUnreadable(storagePath(name), how);
                // The exception must be of this type and name the full path, so that the player
                // can tell which file is in the way.
                EXPECT_THAT([this] { launch(); },
                            testing::ThrowsMessage<UnreadableFile>(HasSubstr(storagePath(name).string())));
                quit();
                // The obstacle goes before storedFiles() reads all the names. Its own name is then
                // dropped from the comparison, as its bytes went with it.
                std::filesystem::remove(storagePath(name));
                auto after = storedFiles();
                after.erase(name);
                for (const auto& [other, bytes] : after)
                    EXPECT_EQ(bytes, own.at(other)) << other << " was written";
                EXPECT_FALSE(exists(storagePath(file.name + ".corrupt")));
                // Puts the original bytes back so that the next obstacle meets a complete set of
                // files.
                writeStored(name, own.at(name));
            }
}

// Places a pipe, a link and an old file at the three temporary names. Each write must still go
// through and leave nothing there.
TEST_F(PlayerFilesTest, AWriteGoesToANewFileWhateverStandsAtItsTemporaryName) {
    const auto temporary = [this](const std::string& name) { return storagePath(name + ".tmp"); };
    const auto target = storagePath("theirs");
    writeStored("theirs", "precious");
    ASSERT_EQ(::mkfifo(temporary("save.json").c_str(), 0644), 0); // Opening it to write would wait for good.
    // Writing through this link would change the file it points to, which is why the bytes of the
    // target are compared at the end.
    std::filesystem::create_symlink(target, temporary("PLAYER_PACKAGES.json"));
    writeStored("QUIMBO_TRANSACTIONS.json.tmp", "old");
    launch();
    for (const PlayerFile& file : playerFiles()) {
        file.write(6);
        EXPECT_FALSE(exists(temporary(file.name))) << file.name;
    }
    EXPECT_EQ(readFile(target), "precious");
    // Launches again so that the values come from the files, which shows that the writes arrived
    // and did not just change memory.
    launch();
    for (const PlayerFile& file : playerFiles())
        EXPECT_EQ(file.read(), 6) << file.name;
}

} // namespace
} // namespace quimbo
