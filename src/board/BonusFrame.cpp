/*
 * Builds the picture of one bonus goal inside a given box: a label with the missing count, the
 * fruit at the left edge and the award at the right. The constructor reads the goal once. After
 * that showMissing changes just the number, so another fruit or award needs a new frame.
 */
#include "board/BonusFrame.h"

#include "board/Bonus.h"
#include "board/PieceTextures.h"
#include "core/Game.h"
#include "external/premium/PremiumManager.h"
#include "widgets/Label.h"
#include "widgets/WindowKit.h"

#include <numbers>

namespace quimbo {
namespace {

// A goal whose fruit is not a real one still gets an icon, that of JABLKO.
std::string_view fruitIcon(Fruit fruit) {
    return fruitName(isRealFruit(fruit) ? fruit : Fruit::JABLKO);
}

// A clock award looks like the goal's fruit, and addAward lays the clock over it. The comparison
// depends on the order of BlockType's values, so moving an entry across TIME_BONUS changes its
// icon.
std::string_view awardIcon(const Bonus& bonus) {
    if (bonus.type() == BlockType::TIME_BONUS) return fruitIcon(bonus.fruit());
    return bonus.type() < BlockType::TIME_BONUS ? "moving_object2" : specialTexture(bonus.type());
}

} // namespace

BonusFrame::BonusFrame(const Bonus& bonus, const Rect& box) {
    touchable = false;
    createBonusLabel(bonus.goal() - bonus.progress(), box);
    // In a box 114 wide the icon is 38 wide and sticks out 10 to the left (38 / 3.8).
    const double iconWidth = box.width / 3;
    Image& fruitImage = addImage(*this, fruitIcon(bonus.fruit()));
    fruitImage.fitWidth(iconWidth).place(anchor::left, {box.x - iconWidth / 3.8, box.centre().y});
    addAward(bonus, box);
}

void BonusFrame::createBonusLabel(int count, const Rect& box) {
    const bool gilded = Game::isVertical && PremiumManager::bonusLimit;
    labelBonus = &add<Label>("x", std::to_string(count),
                             LabelStyle{.width = int(box.width),
                                        .height = int(box.height),
                                        .texture = gilded ? "hud_ramka_premium" : "hud_ramka1"});
    labelBonus->moveTo(box.x, box.y);
    labelBonus->shiftValue(-0.095 * box.width); // Or the award would hide a second digit.
}

void BonusFrame::addAward(const Bonus& bonus, const Rect& box) {
    const double width = box.width / 3;
    DisplayObject& award = addImage(*this, awardIcon(bonus)).fitWidth(width);
    // specialTexture has one picture for both line types, so a quarter turn marks the horizontal
    // one.
    if (bonus.type() == BlockType::LINE_HORIZONTAL) award.rotation = std::numbers::pi / 2;
    award.place(anchor::left, {box.right() - 1.1 * width, box.centre().y});
    // The clock goes on last, because its corner is taken from the bounds of the placed award.
    if (bonus.type() == BlockType::TIME_BONUS)
        addImage(*this, clockTexture(bonus.rewardValue()))
            .fitWidth(box.width / 5)
            .place(anchor::bottomRight, award.bounds().at(anchor::bottomRight));
}

void BonusFrame::showMissing(int count) {
    labelBonus->changeText(std::to_string(count));
}

} // namespace quimbo
