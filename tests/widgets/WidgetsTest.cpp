/*
 * Draws single widgets in a running game and checks their bounds, pixels, sounds and traces. The
 * fixture puts an opaque layer over the game's own picture, so the colours counted come from the
 * widget under test. Several tests move the game clock on or drop the graphics context to see that
 * widgets recover, and that texts neither lose nor pile up textures.
 */
#include "engine/AssetManager.h"
#include "support/GameTest.h"
#include "widgets/Popup.h"
#include "widgets/Scale9Sprite.h"
#include "widgets/WindowKit.h"

namespace quimbo {

using testing::Contains;
using testing::ElementsAre;

class WidgetsTest : public GameTest {
protected:
    WidgetsTest() {
        options.game.size = {360, 640};
        launch();
        screen = &scene().add<Sprite>();
        addDim(*screen).alpha = 1;
        // Drops what the launch logged, so that a test can compare the traces with an exact list.
        game().log().take();
    }

    std::vector<Colour> pixels() { return game().draw().pixels; }
    // Only exact matches count, so the blended pixels at the edges of letters are left out. More
    // than 50 are needed for a colour to count as painted.
    bool paints(std::uint32_t rgb) { return std::ranges::count(pixels(), Colour::fromRgb(rgb)) > 50; }

    Sprite* screen = nullptr;
};

TEST_F(WidgetsTest, ATextHasItsMarginsItsOutlineAndKeepsItsRectangle) {
    // Even an empty text has a size of its own, from the line height and margins.
    const BorderFont& empty = addText(*screen, "", {.fontSize = 40, .borderSize = 3.5});
    EXPECT_EQ(empty.localBounds(), (Rect{0, 0, 156, 59}));

    BorderFont& text = addText(*screen, "żółw", {.borderColor = colour::none});
    const Rect before = boundsOf("ŻÓŁW");
    EXPECT_TRUE(paints(colour::cream));
    EXPECT_FALSE(paints(colour::bark));
    text.changeTexture("a longer one", {.borderColor = colour::bark});
    // The longer text must fit into the old rectangle, so changing a text never shifts the layout
    // around it.
    EXPECT_EQ(boundsOf("A LONGER ONE"), before);
    EXPECT_TRUE(paints(colour::bark));

    const BorderFont& wrapped =
        addText(*screen, "one two three", {.fontSize = 40, .borderSize = 0, .maxWidth = 190});
    EXPECT_EQ(wrapped.localBounds(), (Rect{0, 0, 190, 111}));
}

TEST_F(WidgetsTest, TextTexturesAreNeitherBlankedNorRemadeNorHoarded) {
    BorderFont& text = addText(*screen, "100");
    const auto drawn = game().engine().drawList().quads().back();
    const std::size_t bytes = game().stats().textureBytes;
    // The text still on screen must survive the clearing, and setting it again must reuse the same
    // texture.
    BorderFont::clearTextures();
    text.changeTexture("100");
    EXPECT_EQ(game().engine().drawList().quads().back(), drawn);

    // Ends with the text it began with, so an equal number of bytes means that the textures in
    // between were let go.
    for (const char* other : {"5", "77777", "100"}) {
        text.changeTexture(other);
        game().stats();
    }
    EXPECT_EQ(game().stats().textureBytes, bytes);
}

TEST_F(WidgetsTest, AfterAContextLossEverythingIsBackButAChangeMadeMeanwhile) {
    addImage(*screen, "jablko");
    BorderFont& text = addText(*screen, "before");
    const auto before = pixels();
    game().engine().loseContext();
    game().wait(0.02);
    // Changed while the context is gone: this change is lost, and the pixels below must match
    // those of the old text.
    EXPECT_TRUE(shows("")) << "the splash";
    text.changeTexture("meanwhile");
    game().wait(0.2);
    EXPECT_THAT(traces(), Contains("AA"));
    EXPECT_TRUE(pixels() == before);

    // A new game, so the text goes into scene() rather than into the screen made for the first
    // one.
    launch(0).engine().loseContext();
    game().wait(1);
    addText(scene(), "early").changeTexture("changed");
    EXPECT_TRUE(shows("changed")) << "a loss before the graphics must not block texts for good";
}

TEST_F(WidgetsTest, ALabelFitsItsTextsAndAnimatesToItsNewValue) {
    auto& count = screen->add<Label>("x", "12", LabelStyle{.width = 204, .height = 102});
    // The caption starts a twelfth of the width to the left, 204 / 12 = 17, and the value at 0.15
    // of it, 30.6.
    EXPECT_NEAR(boundsOf("X").x, -17, 1e-9);
    EXPECT_NEAR(boundsOf("X").bottom(), boundsOf("12").bottom(), 1e-9);
    EXPECT_NEAR(boundsOf("12").x, 30.6, 1e-9);
    count.clearLabel();

    auto& limit = screen->add<Label>("moves", "25", LabelStyle{.width = 204, .height = 102});
    EXPECT_NEAR(boundsOf("MOVES").width, 0.98 * 204, 1e-9);
    const Rect full = boundsOf("25");
    limit.changeText("20");
    limit.animate(25);
    game().wait(0.7);
    // After 0.7 seconds the old value has shrunk almost to nothing. At 1.75 seconds the new one
    // stands at full size in the same place.
    EXPECT_LT(boundsOf("20").width, 0.1 * full.width);
    game().wait(1.05);
    EXPECT_EQ(boundsOf("25"), full);
}

TEST_F(WidgetsTest, ANineSliceNeverShrinksBelowItsEndsAndAPopupRefusesBadPlaces) {
    auto& fill = screen->add<Scale9Sprite>(assets().getTexture("hud_progress_bar_bar0"), Rect{1, 1, 602, 1});
    fill.scaleX = 0.5;
    fill.setWidth(0);
    // At half scale, 1 on the stage is 2 unscaled: one pixel for each end, with nothing left
    // between them.
    EXPECT_EQ(boundsOf("hud_progress_bar_bar0").width, 1);

    auto& popup = screen->add<Popup>(300);
    // Places are fractions of the popup's size, so 1.2 lies outside and the label is refused with
    // a trace, while 0.5 of 300 puts the button at 150.
    popup.addLabel("outside", "1", {1.2, 0.5});
    popup.addButton("inside", {0.5, 0.5}, {});
    EXPECT_THAT(traces(), ElementsAre("Wrong button positions, they have to be in between 0 and 1"));
    EXPECT_FALSE(shows("outside"));
    EXPECT_NEAR(boundsOf("inside").centre().x, 150, 1e-9);
    EXPECT_NEAR(boundsOf("3").width, 100, 1e-9);
}

TEST_F(WidgetsTest, AButtonClicksAtEveryReleaseAndActsOnlyStrictlyInside) {
    int acted = 0;
    addButton(*screen, "butt_ok", [&] { ++acted; }).cover({100, 100, 50, 50});
    // The button covers 100 to 150 both ways, and these points lie on or within a pixel of its
    // edges. They all click, but only one may act.
    for (const Point release : {Point{100.9, 120}, Point{120, 150}, Point{101, 149.9}}) {
        game().down({120, 120});
        EXPECT_TRUE(shows("butt_ok_ON"));
        game().up(release);
        EXPECT_TRUE(shows("butt_ok_OFF"));
        EXPECT_THAT(sounds(), ElementsAre("klik.wav"));
    }
    EXPECT_EQ(acted, 1);
}

} // namespace quimbo
