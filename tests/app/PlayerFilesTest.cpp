#include "content/Content.h"
#include "external/payment/PaymentManager.h"
#include "external/premium/PremiumManager.h"
#include "support/GameTest.h"

namespace quimbo {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

/// One number in one of the player's three files, and the game's own way to write that file.
struct PlayerFile {
    std::string name;
    std::function<int()> read;
    std::function<void(int)> write;
};

PremiumPackage& firstTimeAid() {
    return *PremiumManager::getPackages(PackageType::TIME_TYPE).front();
}

const std::vector<PlayerFile>& playerFiles() {
    static const std::vector<PlayerFile> files{
        {"save.json", [] { return Content::playerData().levels.front().highscore; },
         [](int value) {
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
        testing::internal::CaptureStderr();
        launch();
        return testing::internal::GetCapturedStderr();
    }

    /// The bytes of the player's three files and of their last good copies.
    std::map<std::string, std::string> storedFiles() const {
        std::map<std::string, std::string> files;
        for (const PlayerFile& file : playerFiles())
            for (const std::string& name : {file.name, file.name + ".bak"})
                files[name] = readFile(storagePath(name)).value_or("");
        return files;
    }
};

/// One value of a player file damaged as a byte flipped or a hand edit would, and what the game must
/// read in the end.
struct DamagedValue {
    std::string file;
    std::string damage;
    void (*damageIn)(json& file);
    int (*read)();
    int expected;
};

json& countOf(json& file, std::string_view id) {
    for (json& entry : file["packages"])
        if (entry["id"] == id) return entry["value"];
    throw std::out_of_range("no count of " + std::string(id));
}

void misspell(json& file, const std::string& key, const std::string& misspelt) {
    file[misspelt] = file[key];
    file.erase(key);
}

int ownHighscore() {
    return Content::playerData().levels.front().highscore;
}

int ownAids() {
    return firstTimeAid().count;
}

const std::vector<DamagedValue> damagedValues{
    {"save.json", "a switch as text", [](json& file) { file["soundOn"] = "0"; },
     [] { return int(bool(Content::playerData().soundOn)); }, 1},
    {"save.json", "a highscore as text", [](json& file) { file["levels"][0]["highscore"] = "500"; },
     ownHighscore, 0},
    {"save.json", "the count of won levels as text", [](json& file) { file["levelsFinished"] = "5"; },
     [] { return Content::playerData().levelsFinished; }, 5},
    {"save.json", "a date as a number", [](json& file) { file["levels"][1]["dateFinished"] = 1; },
     ownHighscore, 500},
    {"save.json", "level packages as text", [](json& file) { file["packagesPurchased"] = "quimbolevel17"; },
     [] { return int(Content::checkIfPackagePurchased("quimbolevel17")); }, 1},
    {"PLAYER_PACKAGES.json", "counts misspelt", [](json& file) { misspell(file, "packages", "packagew"); },
     ownAids, 6},
    {"PLAYER_PACKAGES.json", "no counts", [](json& file) { file["packages"] = json::array(); }, ownAids, 6},
    {"PLAYER_PACKAGES.json", "counts null", [](json& file) { file["packages"] = nullptr; }, ownAids, 6},
    {"PLAYER_PACKAGES.json", "counts in an object", [](json& file) { file["packages"] = json::object(); },
     ownAids, 6},
    {"PLAYER_PACKAGES.json", "a count as text", [](json& file) { countOf(file, "time 01") = "7"; }, ownAids,
     0},
    {"QUIMBO_TRANSACTIONS.json", "adverts off as text", [](json& file) { file["noads"] = "1"; },
     [] { return int(PaymentManager::adsDisabled()); }, 1},
    {"QUIMBO_TRANSACTIONS.json", "adverts off misspelt", [](json& file) { misspell(file, "noads", "noadr"); },
     [] { return int(PaymentManager::adsDisabled()); }, 1},
    {"QUIMBO_TRANSACTIONS.json", "premium levels off as text", [](json& file) { file["nolevels"] = "1"; },
     [] { return int(PaymentManager::premiumLevelsDisabled()); }, 1},
    {"QUIMBO_TRANSACTIONS.json", "level packages as text",
     [](json& file) { file["packages"] = "quimbolevel17"; },
     [] { return int(PaymentManager::hasPackage("quimbolevel17")); }, 1},
    {"QUIMBO_TRANSACTIONS.json", "a level as text", [](json& file) { file["unlockedLevel"] = "4"; },
     PaymentManager::unlockedLevel, 0},
};

TEST_F(PlayerFilesTest, ADamagedFileIsSetAsideAndTheGameStartsFromItsLastGoodCopy) {
    constexpr std::string_view damaged = R"({"levelsFinished": 3, "lev)";
    for (const PlayerFile& file : playerFiles()) {
        SCOPED_TRACE(file.name);
        const std::string copy = file.name + ".bak";
        launch();
        file.write(7);
        file.write(8);
        const auto good = readFile(storagePath(copy));
        ASSERT_TRUE(good.has_value());
        quit();

        writeStored(file.name, damaged);
        EXPECT_THAT(launchAndListen(), HasSubstr(file.name + " can't be understood (not JSON"));
        EXPECT_EQ(file.read(), 7);
        quit();
        EXPECT_EQ(readFile(storagePath(file.name + ".corrupt")), damaged);
        EXPECT_EQ(readFile(storagePath(copy)), good) << "the start wrote over the good copy";
        launch();
        EXPECT_EQ(file.read(), 7);

        writeStored(file.name, damaged);
        writeStored(copy, damaged.substr(1));
        const std::string said = launchAndListen();
        EXPECT_THAT(said, HasSubstr("it is kept as " + file.name + ".corrupt and a new one is used instead"));
        EXPECT_THAT(said, HasSubstr(copy + " can't be understood either"));
        EXPECT_EQ(file.read(), 0);
        EXPECT_EQ(readFile(storagePath(copy + ".corrupt")), damaged.substr(1));
    }
}

TEST_F(PlayerFilesTest, AValueOfTheWrongTypeReadsAsNothingAndItsFileIsKeptBeforeItIsWrittenOver) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"PLAYER_PACKAGES.json", R"({"packages": [{"id": "time 01", "value": "3"}], "rewards_added": []})"},
        {"QUIMBO_TRANSACTIONS.json", R"({"unlockedLevel": "4", "theirs": true})"},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        writeStored(name, bytes);
        testing::internal::CaptureStderr();
        launch();
        EXPECT_EQ(firstTimeAid().count + PaymentManager::unlockedLevel(), 0);
        PremiumManager::savePlayerPackages();
        PaymentManager::saveUnlockedLevel(2);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(name + " is not wholly understood"));
        const json kept = readStored(name + ".corrupt");
        EXPECT_THAT(kept.dump(), AnyOf(HasSubstr(R"("value":"3")"), HasSubstr(R"("unlockedLevel":"4")")));

        // Once it is written over, nothing is in doubt any more.
        launch();
        PremiumManager::savePlayerPackages();
        PaymentManager::saveUnlockedLevel(3);
        EXPECT_FALSE(exists(storagePath(name + ".corrupt.1")));
        EXPECT_EQ(PaymentManager::unlockedLevel(), 3);
        remove(storagePath(name + ".corrupt"));
    }
    EXPECT_TRUE(readStored("QUIMBO_TRANSACTIONS.json")["theirs"]);
}

TEST_F(PlayerFilesTest, ADamagedValueCostsNothingElseAndIsTold) {
    // A player with a highscore, aids and purchases, and a good copy of each file that holds the same.
    writeSave(5);
    launch();
    Content::playerData().soundOn = LooseFlag::number(false);
    Content::addPackage("quimbolevel17");
    Content::playerData().levels.front().highscore = 500;
    Content::savePlayerData();
    for (const int aids : {6, 7}) {
        firstTimeAid().count = aids;
        PremiumManager::savePlayerPackages();
    }
    PaymentManager::disableAds();
    PaymentManager::disablePremiumLevels();
    PaymentManager::addPackage("quimbolevel17");
    PaymentManager::saveUnlockedLevel(4);
    quit();
    const auto own = storedFiles();

    for (const DamagedValue& value : damagedValues) {
        SCOPED_TRACE(value.file + ": " + value.damage);
        for (const auto& [name, bytes] : own)
            writeStored(name, bytes);
        json file = json::parse(own.at(value.file));
        value.damageIn(file);
        const std::string damaged = file.dump();
        writeStored(value.file, damaged);

        testing::internal::CaptureStderr();
        launch();
        EXPECT_EQ(value.read(), value.expected);
        EXPECT_EQ(Content::playerData().levelsFinished, 5);
        // The start-up has written the save; the others are written in play.
        for (const PlayerFile& played : playerFiles())
            if (played.name == value.file && played.name != "save.json") played.write(played.read());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_THAT(said, HasSubstr("quimbo: " + value.file + " "));
        EXPECT_THAT(said, HasSubstr(value.file + ".corrupt"));
        EXPECT_EQ(readFile(storagePath(value.file + ".corrupt")), damaged);
        EXPECT_EQ(readFile(storagePath(value.file + ".bak")), own.at(value.file + ".bak"));
        quit();
        remove(storagePath(value.file + ".corrupt"));
    }
}

TEST_F(PlayerFilesTest, ANewPlayerAndAnOldPlayersFilesReadWithoutComplaint) {
    EXPECT_THAT(launchAndListen(), Not(HasSubstr("quimbo:")));
    quit();

    json counts = json::array();
    for (const char* id :
         {"time 03", "live 01", "live 02", "live 04", "live 100", "live 200", "move 01", "move 02", "move 03",
          "premium 01", "premium 02", "premium 03", "time 01", "time 02"})
        counts.push_back({{"value", std::string_view(id) == "time 01" ? 2 : 1}, {"id", id}});
    writeStored("PLAYER_PACKAGES.json", json({{"rechargeDate", "Thu Mar 5 12:00:00 GMT+0100 2026"},
                                              {"rewards_added", {true, false, false}},
                                              {"packages", counts}})
                                            .dump());
    writeStored("QUIMBO_TRANSACTIONS.json", R"({"packages": ["quimbolevel17"], "noads": 1, "nolevels": 0,
        "unlockDate": "empty", "unlockedLevel": 0, "dailyReward": "2026-03-04", "rechargeStartDate": ""})");
    EXPECT_THAT(launchAndListen(), Not(HasSubstr("quimbo:")));
    EXPECT_EQ(firstTimeAid().count, 2);
    EXPECT_TRUE(PaymentManager::adsDisabled());
    EXPECT_TRUE(PaymentManager::hasPackage("quimbolevel17"));
    PremiumManager::savePlayerPackages();
    PaymentManager::saveUnlockedLevel(2);
    quit();
    for (const PlayerFile& file : playerFiles())
        EXPECT_FALSE(exists(storagePath(file.name + ".corrupt"))) << file.name;
}

} // namespace
} // namespace quimbo
