#include "content/Content.h"
#include "content/LyricsManager.h"
#include "support/ScreenTest.h"
#include "widgets/TextStyle.h"

#include <fmt/format.h>

namespace quimbo {
namespace {

constexpr int level = 1;
constexpr int previousBest = 123456; ///< Six digits, as some third stars are.
/// The phone that the art was drawn for first, then taller ones and an upright tablet.
constexpr std::array sizes{Size{720, 1280},  Size{1080, 1920}, Size{1080, 2340},
                           Size{1080, 2400}, Size{1440, 3200}, Size{1536, 2048}};

enum class Ending { won, lost };

/// A button of the window and what a tap on it should do.
struct Way {
    std::string_view button;
    std::string_view action;
};

class ResultOnTallStagesTest : public ScreenTest {
protected:
    /// A fresh run with full lives, up to the window of a replay that doesn't beat the best.
    void openResult(Size size, Ending ending) {
        quit();
        std::filesystem::remove(storagePath("PLAYER_PACKAGES.json"));
        options.game.size = size;
        toMenu();
        Content::playerData().levels[level].highscore = previousBest;
        makeEasy(level);
        game().level(level);
        if (ending == Ending::won) {
            win();
        } else {
            giveUp();
            game().wait(4); // Till the aid button has ended its blink.
        }
        sounds();
    }

    /// The text that begins so.
    Rect boundsOfTextStarting(std::string_view start) {
        for (const Picture& picture : game().scene())
            if (picture.isText && picture.content.starts_with(start)) return picture.bounds;
        throw DriverError("no text starts with " + std::string(start));
    }

    /// What the last tap led to, in the words of the table below.
    std::string whatHappened() {
        game().wait(1);
        const std::vector<std::string> heard = sounds();
        if (shows("Log in") || shows("Post")) return "share";
        if (shows("all_in_1")) return "aid";
        if (shows("mapa_lokacji_bg_tlo_wieloekranowe_1"))
            return std::ranges::count(heard, "end.wav") != 0 ? "exit" : "next";
        if (shows("butt_main_pause_OFF") && !shows("butt_reload_OFF")) return "retry";
        return "nothing";
    }
};

/// The centre of a button's inner half and its four corners: where a player aims.
std::array<Point, 5> aimedAt(const Rect& button) {
    const Rect inner{button.x + button.width / 4, button.y + button.height / 4, button.width / 2,
                     button.height / 2};
    return {inner.centre(), inner.at(anchor::topLeft), inner.at(anchor::topRight),
            inner.at(anchor::bottomLeft), inner.at(anchor::bottomRight)};
}

TEST_F(ResultOnTallStagesTest, EachButtonAnswersAllOverItsInnerHalf) {
    const Way retry{"butt_reload_OFF", "retry"};
    const Way next{"butt_ok_OFF", "next"};
    const Way exit{"butt_main_exit_OFF", "exit"};
    const std::array windows{
        std::pair{Ending::won, std::vector<Way>{retry, {"share_fb_OFF", "share"}, next, exit}},
        std::pair{Ending::lost, std::vector<Way>{retry, next, {"butt_play_bonus_OFF", "aid"}, exit}},
    };
    writeSave(level + 1);
    for (const Size size : sizes)
        for (const auto& [ending, ways] : windows)
            for (const Way& way : ways)
                for (std::size_t point = 0; point < 5; ++point) {
                    openResult(size, ending);
                    const Point aim = aimedAt(boundsOf(way.button)).at(point);
                    game().tap(aim);
                    EXPECT_EQ(whatHappened(), way.action)
                        << fmt::format("{} x {}, {} window, {} at ({:.0f}, {:.0f})", size.width, size.height,
                                       ending == Ending::won ? "won" : "lost", way.button, aim.x, aim.y);
                }
}

/// The ribbons are stretched with the stage, but their texts keep the shape that they have on the phone that
/// the art was drawn for.
TEST_F(ResultOnTallStagesTest, ASixDigitBestStaysBetweenItsRibbonsTailsInItsShape) {
    writeSave(level + 1);
    std::array<double, 2> shapesOnAPhone{};
    for (const Size size : sizes) {
        openResult(size, Ending::won);
        const std::array texts{boundsOfTextStarting("SCORE: "), boundsOf(std::to_string(previousBest))};
        for (std::size_t text = 0; text < texts.size(); ++text) {
            const double shape = texts[text].width / texts[text].height;
            if (size == sizes.front()) shapesOnAPhone[text] = shape;
            EXPECT_NEAR(shape, shapesOnAPhone[text], 0.01 * shapesOnAPhone[text])
                << size.width << " x " << size.height << ", text " << text;
        }
        const Point best = boundsOf(std::to_string(previousBest)).centre();
        Rect ribbon;
        for (const Picture& picture : game().scene())
            if (picture.content == "MENU-biezacych-wynikow_txt_bg" && picture.bounds.contains(best))
                ribbon = picture.bounds;
        const double tail = 0.075 * ribbon.width;
        const Bitmap drawn = game().draw();
        int between = 0;
        int beyond = 0;
        for (int y = int(ribbon.y); y < int(ribbon.bottom()); ++y)
            for (int x = int(ribbon.x); x < int(ribbon.right()); ++x) {
                if (drawn.at(x, y) != Colour::fromRgb(colour::cream)) continue;
                const bool onTail = x < ribbon.x + tail || x >= ribbon.right() - tail;
                ++(onTail ? beyond : between);
            }
        EXPECT_GT(between, 1000) << size.width << " x " << size.height;
        EXPECT_EQ(beyond, 0) << size.width << " x " << size.height;
    }
}

/// On a tall stage the frame is shortened more than on the phone that the art was drawn for, and on a squat
/// one less, but the title's bottom still touches the top of the gardener's hat.
TEST_F(ResultOnTallStagesTest, AFirstWinsTitleStandsOverTheGardenerAsOnAPhone) {
    for (const std::string_view language : {"en", "pl"}) {
        double reachOnAPhone = 0;
        for (const Size size : sizes) {
            quit();
            options.game.language = language;
            options.game.size = size;
            writeSave(level);
            toMenu();
            makeEasy(level);
            game().level(level);
            win();
            const Rect gardener = boundsOf("sadownik2_500x400");
            const double reach =
                (boundsOf(LyricsManager::text("completed")).bottom() - gardener.y) / gardener.height;
            if (size == sizes.front()) reachOnAPhone = reach;
            EXPECT_NEAR(reach, reachOnAPhone, 0.002)
                << language << " on " << size.width << " x " << size.height;
        }
    }
}

} // namespace
} // namespace quimbo
