/*
 * Builds a panel of developer actions from a table that pairs each caption with a function.
 * Tapping a button runs its function directly. The two save actions exchange the player's progress
 * with a copy in the documents folder, the aids go through PremiumManager, and the rest call
 * Facebook.
 */
#include "debug/PlayerStateDebug.h"

#include "content/Content.h"
#include "content/JSONManager.h"
#include "core/Constants.h"
#include "device/ServiceSettings.h"
#include "engine/Errors.h"
#include "engine/Files.h"
#include "engine/Platform.h"
#include "engine/Trace.h"
#include "external/premium/PremiumManager.h"
#include "external/social/Facebook.h"
#include "widgets/WindowKit.h"

#include <nlohmann/json.hpp>

namespace quimbo {
namespace {

// Saving and loading share this path, so the one finds what the other wrote.
std::filesystem::path copyPath() {
    return platform().documentsFolder / "Quimbo_PS.json";
}

// Takes the progress held in memory, which may be newer than the save file.
void saveCurrentToFile() {
    if (const auto error = replaceFile(copyPath(), Content::playerData().toJson().dump()))
        trace("the save was not copied: {}", error.message());
}

/// Only the file is replaced: the game must be restarted before it next saves.
void loadNewFromFileAndSaveToCurrent() {
    const auto text = readFile(copyPath());
    if (!text) return trace("there is no copy of the save");
    try {
        const nlohmann::json copy = parseJson(*text);
        Complaints unread; // The developer's own copy: a damaged value in it reads as absent, unremarked.
        // The copy is parsed and converted before savePlayerData is called, so a copy that throws
        // BadData leaves the present save as it was.
        JSONManager::savePlayerData(Constants::playerSavePath, PlayerData::fromJson(JsonView(copy), unread));
    } catch (const BadData& fault) {
        trace("the copy of the save is damaged: {}", fault.what());
    }
}

// Adds the package ten times and then saves once for all of them. If the product isn't found,
// nothing is added but the save still runs.
void addPremium() {
    if (const auto* hamper = PremiumManager::getSpecialPackageByProductId("all_in_1"))
        for (int i = 0; i < 10; ++i)
            hamper->addPackage();
    PremiumManager::savePlayerPackages();
}

void addLives() {
    PremiumManager::getSmallestLivePackage().addPackage();
    PremiumManager::savePlayerPackages();
}

struct Action {
    const char* caption;
    void (*run)();
};

// A new entry is enough to get a new button. Entries are plain function pointers, so a lambda here
// can't capture anything.
constexpr Action actions[]{
    {"Save PS", saveCurrentToFile},
    {"Load PS", loadNewFromFileAndSaveToCurrent},
    {"Add Premium", addPremium},
    {"Add Lives", addLives},
    {"Facebook Log In", Facebook::logIn},
    {"Facebook Log Out", Facebook::logOut},
    {"Share On Facebook", [] { Facebook::share(serviceSettings().testShare); }},
    {"Invite Friends On Facebook", [] { Facebook::inviteFriends({.message = "Kiwi", .title = "Kiwi"}); }},
};

} // namespace

void PlayerStateDebug::setupDisplay() {
    addDim(*this);
    // The column starts at 30% of the stage height, and each button moves this point to 10 below
    // its own bottom edge. On a stage 1000 high, a first button 60 high spans 300 to 360 and the
    // next starts at 370.
    Point top = stage().at({0.5, 0.3});
    for (const Action& action : actions) {
        ImageButton& button = addButton(*this, "butt_prostokat", action.run);
        button.clickSound = {};
        // The bounds are read after sizing and placing, since the caption and the next button are
        // laid out from them.
        const Rect box = button.fitWidth(0.25 * stage().width).place(anchor::top, top).bounds();

        // The caption wraps, so that the long ones stay readable on the narrow button.
        BorderFont& caption = addText(*this, action.caption, {.fontSize = 30, .maxWidth = 260});
        // The caption is added to the panel over the button, not inside it, so it must not take
        // the touches meant for the button.
        caption.fitWidth(0.95 * box.width).centreOn(box.centre()).touchable = false;
        top.y = box.bottom() + 10;
    }
    addCornerButton(*this, "butt_main_exit", [this] { destroy(); }).clickSound = {};
}

} // namespace quimbo
