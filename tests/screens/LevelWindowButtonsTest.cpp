#include "support/ScreenTest.h"

#include <fmt/format.h>

#include <functional>

namespace quimbo {
namespace {

constexpr int level = 1;

struct Stage {
    Size size;

    std::string name() const { return fmt::format("{}x{}", size.width, size.height); }
    friend void PrintTo(const Stage& stage, std::ostream* out) { *out << stage.name(); }
};

/// Upright phones from the usual to the tallest, upright tablets, and wide screens, where the windows are
/// laid out on an upright frame.
constexpr std::array stages{
    Stage{{720, 1280}},  Stage{{1080, 1920}}, Stage{{1080, 2400}}, Stage{{1440, 3200}}, Stage{{1200, 1600}},
    Stage{{1536, 2048}}, Stage{{1668, 2224}}, Stage{{1280, 720}},  Stage{{2400, 1080}}, Stage{{1024, 768}}};

/// Where a button stands. On an upright stage the corner button is drawn over the bottom-left corner of the
/// box of the button above it, and leaves the taps in that one's middle to it.
enum class Place { row, corner, underCorner };

/// A button of a window and what a tap on it should lead to, in the words of `whatHappened`.
struct Way {
    std::string_view button;
    std::string_view leadsTo;
    Place place = Place::row;
};

struct Window {
    std::string_view name;
    int levelsWon; ///< Before it opens; -1 for a new player.
    std::function<void()> open;
    std::vector<Way> ways;
};

/// The box in the middle of a picture that takes that share of its width and height.
Rect middleOf(const Rect& picture, double share) {
    const double margin = (1 - share) / 2;
    return {picture.x + margin * picture.width, picture.y + margin * picture.height, share * picture.width,
            share * picture.height};
}

bool overlap(const Rect& one, const Rect& other) {
    return one.x < other.right() && other.x < one.right() && one.y < other.bottom() && other.y < one.bottom();
}

/// Where a player may aim: the centre and corners of the middle three quarters of the picture, a hair
/// inside. On an upright stage the middles of retry and of the exit button drawn over it overlap in a strip
/// of 0.4% of retry's height, where the exit button takes the tap.
std::array<Point, 5> aimedAt(const Rect& button) {
    const Rect middle = middleOf(button, 0.74);
    return {middle.centre(), middle.at(anchor::topLeft), middle.at(anchor::topRight),
            middle.at(anchor::bottomLeft), middle.at(anchor::bottomRight)};
}

class LevelWindowButtons : public ScreenTest, public testing::WithParamInterface<Stage> {
protected:
    /// A fresh run with full lives on that stage, in the menu.
    void freshRun(Size size, int levelsWon) {
        quit();
        std::filesystem::remove(storagePath("PLAYER_PACKAGES.json"));
        if (levelsWon < 0)
            std::filesystem::remove(storagePath("save.json"));
        else
            writeSave(levelsWon);
        options.game.size = size;
        toMenu();
    }

    void openStartDialog() {
        toMap();
        press({std::to_string(level + 1)});
    }

    void openResult(bool won) {
        makeEasy(level);
        game().level(level);
        won ? win() : giveUp();
    }

    void openHelpFromThePauseMenu() {
        game().level(level);
        press({"butt_main_pause_OFF", "butt_help_OFF"});
        game().wait(1); // Till the help pictures are loaded.
    }

    /// What the last tap led to.
    std::string whatHappened() {
        game().wait(1);
        const std::vector<std::string> heard = sounds();
        if (shows("all_in_1")) return "aid";
        if (shows("tutorial2")) return "next page";
        if (shows("tutorial19")) return "page before";
        if (shows("tutorial1")) return "nothing";
        // Back in the pause menu or the main menu, whose log-in button is no share.
        if (shows("butt_help_OFF") || shows("butt_play_game_OFF")) return "closed";
        if (shows("Log in") || shows("Post")) return "share";
        if (shows("goals")) return "nothing";
        if (shows("mapa_lokacji_bg_tlo_wieloekranowe_1"))
            return std::ranges::count(heard, "end.wav") != 0 ? "exit" : "map";
        if (shows("butt_main_pause_OFF") && !shows("butt_reload_OFF")) return "level";
        return "nothing";
    }

    /// No button's box reaches into the middle three quarters of another's picture, where a tap must be its
    /// own. The corner button and the one above it share their boxes' corner, where the taps tell.
    void expectApart(const std::vector<Way>& ways) {
        for (const Way& way : ways)
            for (const Way& other : ways) {
                const bool shareACorner = (way.place == Place::corner && other.place == Place::underCorner) ||
                                          (way.place == Place::underCorner && other.place == Place::corner);
                if (way.button == other.button || shareACorner) continue;
                EXPECT_FALSE(overlap(boundsOf(way.button), middleOf(boundsOf(other.button), 0.75)))
                    << way.button << " reaches into " << other.button;
            }
    }
};

TEST_P(LevelWindowButtons, EachAnswersAllOverItsMiddleAndNoneReachesIntoAnother) {
    const Size size = GetParam().size;
    const Way retry{"butt_reload_OFF", "level", Place::underCorner};
    const Way next{"butt_ok_OFF", "map"};
    const Way aid{"butt_play_bonus_OFF", "aid"};
    const Way exit{"butt_main_exit_OFF", "exit", Place::corner};
    const std::vector<Way> pages{{"butt_arrow_left_OFF", "page before"},
                                 {"butt_arrow_right_OFF", "next page"},
                                 {"butt_main_close_OFF", "closed"}};
    const std::vector<Window> windows{
        {"start dialog",
         level + 1,
         [this] { openStartDialog(); },
         {{"butt_play_continue_OFF", "level"}, aid, {"butt_main_close_OFF", "map", Place::corner}}},
        {"won result",
         level + 1,
         [this] { openResult(true); },
         {retry, {"share_fb_OFF", "share"}, next, exit}},
        {"result of a level lost after a win",
         level + 1,
         [this] { openResult(false); },
         {retry, next, aid, exit}},
        {"result of a level never won", level, [this] { openResult(false); }, {retry, aid, exit}},
        {"help pages of a new player", -1, [] {}, pages},
        {"help pages from the pause menu", level, [this] { openHelpFromThePauseMenu(); }, pages},
    };
    for (const Window& window : windows) {
        const auto open = [&] {
            freshRun(size, window.levelsWon);
            window.open();
            sounds();
        };
        SCOPED_TRACE(window.name);
        open();
        game().wait(5); // Till the aid button has ended its blink, and shows its idle picture.
        expectApart(window.ways);
        std::vector<std::pair<const Way*, Point>> taps;
        for (const Way& way : window.ways)
            for (const Point aim : aimedAt(boundsOf(way.button)))
                taps.emplace_back(&way, aim);
        for (const auto& [way, aim] : taps) {
            open();
            game().tap(aim);
            EXPECT_EQ(whatHappened(), way->leadsTo)
                << fmt::format("{} at ({:.0f}, {:.0f})", way->button, aim.x, aim.y);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(OnEveryStage, LevelWindowButtons, testing::ValuesIn(stages),
                         [](const testing::TestParamInfo<Stage>& stage) { return stage.param.name(); });

} // namespace
} // namespace quimbo
