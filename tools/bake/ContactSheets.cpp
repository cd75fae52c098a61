/*
 * Lays the baked pictures out as labelled thumbnails, with separate sheets for each family, and
 * draws each sheet as an SVG that the kitchen's renderer turns into a PNG. The layout comes first,
 * in the order of the pictures; rendering and publishing then run as parallel jobs. Cells only
 * point at the pictures, so the list must outlive the jobs, and each `baked` path must be set
 * beforehand. The sheets reach their folder only when the caller commits it.
 */
#include "bake/ContactSheets.h"

#include "bake/Parallel.h"

#include <algorithm>

namespace quimbo::bake {
namespace {

constexpr Size SHEET{1600, 1500};
constexpr int LARGEST_SIDE = 500;
constexpr int GAP = 12;
constexpr int LABEL_HEIGHT = 34;
constexpr int NARROWEST_CELL = 144;
constexpr double LETTER_WIDTH = 0.62; ///< of the font's size, on average

struct Cell {
    const Picture* picture;
    int x, y;
    Size shown;
    int width() const { return std::max(shown.width, NARROWEST_CELL); }
    // Where the next row may start: 100 pixels shown at y = 12 give 12 + 100 + 34 + 12 = 158.
    int bottom() const { return y + shown.height + LABEL_HEIGHT + GAP; }
};

struct Sheet {
    std::vector<Cell> cells;
    int height = GAP;
};

// Shrinks but never enlarges, since LARGEST_SIDE takes part in the maximum: 1000x250 becomes
// 500x125, while 100x40 stays as it is. The lower bound of 1 is for thin pictures, as 2000x2 would
// come to a height of 0.
Size shownSize(Size size) {
    const int longest = std::max({size.width, size.height, LARGEST_SIDE});
    return {std::max(1, size.width * LARGEST_SIDE / longest),
            std::max(1, size.height * LARGEST_SIDE / longest)};
}

/// Adds a picture to the right of the last one, or on a new row, or on a new sheet.
void append(std::vector<Sheet>& sheets, const Picture& picture) {
    Cell cell{&picture, GAP, GAP, shownSize(picture.size)};
    if (!sheets.empty()) {
        // A sheet is only made together with its first cell, so there is a last one to look at.
        const Cell& last = sheets.back().cells.back();
        const int x = last.x + last.width() + GAP;
        const bool fitsBeside = x + cell.width() + GAP <= SHEET.width;
        cell.x = fitsBeside ? x : GAP;
        cell.y = fitsBeside ? last.y : sheets.back().height;
    }
    // Also catches a cell that fits beside the last one but is too tall for the rest of the sheet.
    if (sheets.empty() || cell.bottom() > SHEET.height) {
        sheets.emplace_back();
        cell.x = cell.y = GAP;
    }
    sheets.back().cells.push_back(cell);
    sheets.back().height = std::max(sheets.back().height, cell.bottom());
}

std::string drawCell(const Cell& cell) {
    const Picture& picture = *cell.picture;
    // Long names get smaller letters: 20 of them in a cell 144 wide come to 144 / 12.4, about
    // 11.6, instead of 13.
    const double letters = std::min(13.0, cell.width() / (LETTER_WIDTH * double(picture.name.size())));
    return fmt::format(
        R"svg(<g transform="translate({0} {1})"><rect width="{2}" height="{3}" fill="url(#checks)"/>
<image width="{2}" height="{3}" preserveAspectRatio="none" href="{4}"/><g transform="translate(0 {3})">
<text y="15" font-size="{5}" fill="#fff">{6}</text><text y="30" font-size="11" fill="#9ab">{7} x {8}</text></g></g>)svg",
        cell.x, cell.y, cell.shown.width, cell.shown.height, dataUri(picture.baked), letters, picture.name,
        picture.size.width, picture.size.height);
}

std::string drawSheet(const Sheet& sheet) {
    std::string cells;
    for (const Cell& cell : sheet.cells)
        cells += drawCell(cell);
    return fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="Titan One">
<pattern id="checks" width="24" height="24" patternUnits="userSpaceOnUse">
<path d="M0 0h24v24H0z" fill="#6d8577"/><path d="M0 0h12v24h12V12H0z" fill="#667e70"/></pattern>
<rect width="100%" height="100%" fill="#2c3640"/>{}</svg>)svg",
        SHEET.width, sheet.height, cells);
}

fs::path renderSheet(const Sheet& sheet, Kitchen& kitchen) {
    const std::string svg = drawSheet(sheet);
    const Size size{SHEET.width, sheet.height};
    return kitchen.cache.obtain(kitchen.renderer.ingredients(svg, size), ".png", [&](const fs::path& result) {
        kitchen.renderer.render(svg, size).writePng(result);
    });
}

} // namespace

void makeContactSheets(const std::vector<Picture>& pictures, Kitchen& kitchen, OutputFolder& sheets) {
    std::map<std::string, std::vector<Sheet>> families;
    for (const Picture& picture : pictures)
        append(families[picture.family], picture);

    Jobs jobs;
    for (const auto& [family, ofFamily] : families) {
        int number = 0;
        for (const Sheet& sheet : ofFamily) {
            const std::string name =
                ++number == 1 ? family + ".png" : fmt::format("{}-{}.png", family, number);
            // `name` ends with this turn of the loop, so it is copied; the sheet stays in
            // `families` until all jobs are done.
            jobs.emplace_back([&, name] { sheets.publish(name, renderSheet(sheet, kitchen)); });
        }
    }
    runInParallel(jobs, kitchen.threads);
}

} // namespace quimbo::bake
