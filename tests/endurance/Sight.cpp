/*
 * Walks the tree of display objects to tell which windows are up and what a finger can reach. One
 * walk serves both: it goes from parent to child, leaves out hidden objects and the board with all
 * it holds, and takes an object that describes itself as a single picture. Reach is judged by the
 * engine's hit test, so a covered object isn't offered. The answers are a snapshot, to be asked
 * for again after a tap or a wait.
 */
#include "endurance/Sight.h"

#include "board/Board.h"
#include "device/local/StandInSheet.h"
#include "engine/Engine.h"
#include "external/lives/DailyRewardWindow.h"
#include "external/lives/LostLiveWindow.h"
#include "external/lives/TimeToRechargeWindow.h"
#include "external/payment/RestoreWindow.h"
#include "external/premium/BonusWindow.h"
#include "external/premium/MiniShop.h"
#include "external/premium/Shop.h"
#include "external/premium/StarWindow.h"
#include "external/premium/StarsBar.h"
#include "screens/gate/BuyPackageWindow.h"
#include "screens/help/Tutorial.h"
#include "screens/level/GameScreen.h"
#include "screens/level/NoMovesNotice.h"
#include "screens/level/PauseMenu.h"
#include "screens/map/Map.h"
#include "screens/menu/MainMenu.h"
#include "screens/menu/QuitDialog.h"
#include "screens/result/FinishScoreBoard.h"
#include "screens/start/QuestWindow.h"

#include <typeindex>

namespace quimbo {
namespace {

// Looked up by exact type, so a class derived from one of these isn't found. A window that isn't
// listed goes unnoticed by openWindows and by whoever waits for a clear screen.
const std::map<std::type_index, std::string> windowNames{
    {typeid(BonusWindow), "BonusWindow"},
    {typeid(BuyPackageWindow), "BuyPackageWindow"},
    {typeid(DailyRewardWindow), "DailyRewardWindow"},
    {typeid(FinishScoreBoard), "FinishScoreBoard"},
    {typeid(GameScreen), "GameScreen"},
    {typeid(LostLiveWindow), "LostLiveWindow"},
    {typeid(MainMenu), "MainMenu"},
    {typeid(Map), "Map"},
    {typeid(MiniShop), "MiniShop"},
    {typeid(NoMovesNotice), "NoMovesNotice"},
    {typeid(PauseMenu), "PauseMenu"},
    {typeid(QuestWindow), "QuestWindow"},
    {typeid(QuitDialog), "QuitDialog"},
    {typeid(RestoreWindow), "RestoreWindow"},
    {typeid(Shop), "Shop"},
    {typeid(StandInSheet), "StandInSheet"},
    {typeid(StarWindow), "StarWindow"},
    {typeid(StarsBar), "StarsBar"},
    {typeid(TimeToRechargeWindow), "TimeToRechargeWindow"},
    {typeid(Tutorial), "Tutorial"},
};

void visitOutsideBoard(const DisplayObject& object, const std::function<void(const DisplayObject&)>& visit) {
    // A hidden object hides its children too. Without a board the pointer is null and matches
    // nothing.
    if (!object.visible || &object == Board::board.get()) return;
    visit(object);
    if (const auto* container = dynamic_cast<const Sprite*>(&object); container && !object.describe())
        for (const auto& child : container->children())
            visitOutsideBoard(*child, visit);
}

bool landsOn(Point point, const DisplayObject& object) {
    if (!stage().contains(point)) return false;
    // The hit may be a part deep inside the object, so its parents are followed upwards.
    for (const DisplayObject* hit = Engine::current().root().hitTest(point); hit; hit = hit->parent())
        if (hit == &object) return true;
    return false;
}

} // namespace

std::map<std::string, int> openWindows() {
    std::map<std::string, int> counts;
    visitOutsideBoard(Engine::current().root(), [&](const DisplayObject& object) {
        if (const auto known = windowNames.find(typeid(object)); known != windowNames.end())
            ++counts[known->second];
    });
    return counts;
}

std::optional<Point> wayTo(const DisplayObject& object) {
    const Rect box = object.stageBounds();
    // Tries the middle, then a point near each corner, so that a half covered object is still
    // found. A box of 100 by 50 at 0, 0 is tried at 50, 25 and then at 20, 10.
    for (const Anchor spot : {anchor::centre, {0.2, 0.2}, {0.8, 0.2}, {0.2, 0.8}, {0.8, 0.8}})
        if (landsOn(box.at(spot), object)) return box.at(spot);
    return std::nullopt;
}

std::vector<Target> targets() {
    // Hit tests are dear, so only the topmost layer that covers the stage, and what lies on it, is tried.
    std::vector<const DisplayObject*> pictures;
    visitOutsideBoard(Engine::current().root(), [&](const DisplayObject& object) {
        const auto shown = object.describe();
        if (!shown) return;
        // What was gathered so far lies under this mask, because the walk goes from the bottom up.
        // The mask itself is kept.
        if (shown->content == "black_mask_50proc" && object.touchable) pictures.clear();
        pictures.push_back(&object);
    });
    std::vector<Target> found;
    for (const DisplayObject* picture : pictures) {
        const Point centre = picture->stageBounds().centre();
        // A caption that takes no touch itself counts when a tap on its middle lands on its
        // parent, such as a button.
        const bool isCaption = !picture->touchable && landsOn(centre, *picture->parent());
        if (const auto point = isCaption ? centre : wayTo(*picture))
            found.push_back({picture->describe()->content, *point});
    }
    // Callers take the first match, which has to be the topmost.
    std::ranges::reverse(found);
    return found;
}

} // namespace quimbo
