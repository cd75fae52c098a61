/*
 * Builds the menu's background from layers, back to front in the order they are added, with one
 * layout for an upright stage and one for a wide one. Both return the logo, which the menu uses to
 * place other things. The wide layout also has a cloud that keeps itself moving.
 */
#include "screens/menu/MenuBackdrop.h"

#include "core/Game.h"
#include "engine/AssetManager.h"
#include "engine/Tween.h"
#include "widgets/WindowKit.h"

namespace quimbo {
namespace {

constexpr std::string_view sky = "bg2_1280x1280_bottom";
constexpr std::string_view sun = "advalvas_sun";
constexpr std::string_view jungle = "bg2_1280x1280_top";
constexpr std::string_view logo = "Quimbo_logo_menu";

/// Across the sky, and back a little higher, for ever.
void drift(DisplayObject& cloud, bool rightwards) {
    // Runs at the end of each crossing and starts the opposite one. The height goes up by 50 on
    // the right and down by 50 on the left, so it doesn't creep away over time.
    const auto turn = [&cloud, rightwards] {
        cloud.y += rightwards ? -50 : 50;
        drift(cloud, !rightwards);
    };
    tween(cloud, 12, {.x = rightwards ? stage().width : -cloud.width(), .onComplete = turn});
}

DisplayObject& addPortraitBackdrop(Sprite& menu) {
    const Rect screen = stage();
    addImage(menu, sky).fitHeight(screen.height).centreOn(screen.centre());

    DisplayObject& sunshine = addImage(menu, sun).fitWidth(0.99 * screen.width);
    // Flattens the sun to half its height, before it is placed by its top edge.
    sunshine.scaleY /= 2;
    sunshine.place(anchor::top, screen.at({0.5, 0.18}));

    addImage(menu, jungle).fitHeight(screen.height).centreOn(screen.centre());
    return addImage(menu, logo)
        .fitWidth(0.27 * screen.width)
        .place(anchor::topRight, {screen.width - 10, 10});
}

DisplayObject& addLandscapeBackdrop(Sprite& menu) {
    const Rect screen = stage();
    addImage(menu, sky).fitWidth(screen.width).centreOn(screen.centre());
    const DisplayObject& sunshine =
        addImage(menu, sun).fitHeight(0.05 * screen.height).place(anchor::top, screen.topCentre());

    // Added before the jungle, so it passes behind it. On a 900 high stage it is 225 high and
    // starts at -75, partly above the top.
    DisplayObject& cloud = addImage(menu, "chmur_small").setSize(0.45 * screen.width, 0.25 * screen.height);
    drift(cloud.moveTo(0, -cloud.height() / 3), true);

    // As high as the stage is wide: at 1600 by 900 the picture is 1600 high and loses 350 at the
    // top and at the bottom.
    addImage(menu, jungle).fitHeight(screen.width).place(anchor::left, screen.at(anchor::left));
    return addImage(menu, logo).fitHeight(0.5 * screen.height).moveTo(sunshine.x, 0);
}

} // namespace

std::vector<Texture> prefetchMenuBackdrop() {
    return assets().prefetch(std::array{sky, sun, jungle, logo});
}

DisplayObject& addMenuBackdrop(Sprite& menu) {
    return Game::isVertical ? addPortraitBackdrop(menu) : addLandscapeBackdrop(menu);
}

} // namespace quimbo
