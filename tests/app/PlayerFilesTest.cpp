#include "content/Content.h"
#include "external/payment/PaymentManager.h"
#include "external/premium/PremiumManager.h"
#include "support/GameTest.h"

namespace quimbo {
namespace {

using testing::AnyOf;
using testing::HasSubstr;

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

} // namespace
} // namespace quimbo
