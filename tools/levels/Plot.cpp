/*
 * Draws the share of wins by level as an SVG picture, built up as text. at() maps a level and a
 * percentage to a point in the plot area, and the shaded bands, the grid lines and both curves go
 * through it, so they share one scale. Levels are numbered from 1 here, while LevelStats counts
 * from 0.
 */
#include "engine/Geometry.h"
#include "levels/LevelStats.h"

#include <fmt/core.h>

namespace quimbo {
namespace {

constexpr Rect area{48, 36, 732, 200};

/// The share of wins that a stretch of levels is designed for.
struct Band {
    int first;
    int last;
    double low;
    double high;
};
// Keep the bands in ascending order without gaps: the end of the last one sets the horizontal
// scale.
constexpr std::array<Band, 4> bands{
    {{1, 10, 85, 100}, {11, 50, 55, 95}, {51, 100, 40, 85}, {101, 150, 25, 75}}};

// Each level takes up a slot of equal width and is drawn in its middle: of 150 levels, level 1
// lies at 0.5/150 and level 150 at 149.5/150. The percentage is turned round because y grows
// downwards in SVG.
Point at(double shownLevel, double perCent) {
    return area.at({(shownLevel - 0.5) / bands.back().last, 1 - perCent / 100});
}

// The text goes in unescaped, so it must not hold '<' or '&'.
std::string label(Point place, std::string_view anchor, std::string_view text,
                  std::string_view colour = "#6b5a4a") {
    return fmt::format(R"(<text x="{:.0f}" y="{:.0f}" text-anchor="{}" fill="{}">{}</text>)"
                       "\n",
                       place.x, place.y, anchor, colour, text);
}

std::string backdrop() {
    std::string svg;
    for (const Band& band : bands) {
        // Half a level on either side covers the outer slots in full. The first band ends at 10.5,
        // where the second begins, so they touch.
        const Point from = at(band.first - 0.5, band.high);
        const Point size = at(band.last + 0.5, band.low) - from;
        svg += fmt::format(R"(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" fill="#e3f1cf"/>)"
                           "\n",
                           from.x, from.y, size.x, size.y);
        svg += label(at(band.last, 0) + Point{0, 18}, "middle", std::to_string(band.last));
    }
    for (int perCent = 0; perCent <= 100; perCent += 25) {
        // 0.5 is the left edge of level 1's slot and so of the whole area.
        const Point left = at(0.5, perCent);
        svg += fmt::format(R"(<path d="M{} {}h{}" stroke="#501005" opacity=".12"/>)"
                           "\n",
                           left.x, left.y, area.width);
        svg += label(left + Point{-6, 4}, "end", fmt::format("{}%", perCent));
    }
    return svg;
}

// The member pointer chooses which figure of each row is drawn.
std::string curve(std::span<const LevelStats> levels, double LevelStats::*share, std::string_view colour) {
    std::string points;
    for (const LevelStats& row : levels) {
        const Point point = at(row.level + 1, row.*share);
        points += fmt::format("{:.1f},{:.1f} ", point.x, point.y);
    }
    return fmt::format(
        R"(<polyline fill="none" stroke="{}" stroke-width="1.8" stroke-linejoin="round" points="{}"/>)"
        "\n",
        colour, points);
}

} // namespace

std::string plotDifficulty(std::span<const LevelStats> levels) {
    constexpr std::string_view green = "#2f7d1e";
    constexpr std::string_view jam = "#c2185b";
    // SVG paints later elements over earlier ones, so the backdrop comes first and the skilled
    // bot's curve lies on top.
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 800 264" font-family="sans-serif" font-size="12">
<rect width="800" height="264" rx="10" fill="#fffaf0"/>
)" + backdrop() +
           curve(levels, &LevelStats::randomWins, jam) + curve(levels, &LevelStats::wins, green) +
           label({48, 22}, "start", "Share of wins by level; the skilled bot's target is shaded") +
           label({660, 22}, "end", "skilled bot", green) + label({780, 22}, "end", "any legal move", jam) +
           "</svg>\n";
}

} // namespace quimbo
