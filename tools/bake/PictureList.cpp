/*
 * Reads each pictures.tsv under the art folder into one list of pictures. readList() goes through
 * the lines, parseRow() splits and checks one, and setDestination() decides whether the picture
 * joins an atlas or becomes a file of its own. Errors in a row carry its file and line. Names are
 * unique across all families, because every list is checked against the pictures read before it.
 */
#include "bake/PictureList.h"

#include "bake/BakeError.h"
#include "bake/Packing.h"

#include <algorithm>
#include <regex>
#include <sstream>

namespace quimbo::bake {
namespace {

// Name, source, size and destination; the words after them are keys.
constexpr std::size_t FIXED_COLUMNS = 4;

// Sides run from 1 to 9999 without leading zeros, so no picture is empty and stoi cannot overflow.
Size parseSize(const std::string& text) {
    static const std::regex form(R"(([1-9]\d{0,3})x([1-9]\d{0,3}))");
    std::smatch sides;
    if (!std::regex_match(text, sides, form)) throw BakeError("'{}' is not WIDTHxHEIGHT", text);
    return {std::stoi(sides[1]), std::stoi(sides[2])};
}

// Fills either `atlas` or `file` and leaves the other empty. Needs the name and size to be set
// already. "board" gives the atlas assets/all/game/board, and "game" gives the file
// assets/all/game/NAME.png.
void setDestination(Picture& picture, const std::string& destination) {
    const fs::path gameFolder = "assets/all/game";
    const fs::path path = fs::path(destination).lexically_normal();
    if (destination == "board" || destination == "ui" || destination == "map" || destination == "menu") {
        picture.atlas = gameFolder / destination;
    } else if (destination == "atf6" || destination == "atf7" || destination == "atf8") {
        picture.atlas = "assets/all/tutorial" / path;
    } else if (destination == "game") {
        // Normalising first brings any climbing to the front: "a/../../b.png" turns into
        // "../b.png" and is refused.
        picture.file = gameFolder / (picture.name + ".png");
    } else if (path.extension() == ".png" && path.is_relative() && *path.begin() != "..") {
        picture.file = path;
    } else {
        throw BakeError("'{}' is no destination in the bundle", destination);
    }
    // packPages() would refuse it too, but without knowing the row. A picture with its own file
    // may be larger.
    if (!picture.atlas.empty() && !fitsOnPage(picture.size)) throw BakeError("too large for an atlas");
}

Picture parseRow(const std::string& line, const fs::path& folder) {
    const std::vector<std::string> words = splitWords(line);
    if (words.size() < FIXED_COLUMNS)
        throw BakeError("a row needs a name, a source, a size and a destination");
    // The name can become a file name, and contact sheets put it into their SVG as it stands.
    if (words[0].find_first_of("/<>&") != std::string::npos) throw BakeError("'{}' is no name", words[0]);
    Picture picture{.name = words[0],
                    .family = folder.filename(),
                    .source = (folder / words[1]).lexically_normal(),
                    .size = parseSize(words[2]),
                    .keys = parseKeys(std::span(words).subspan(FIXED_COLUMNS))};
    setDestination(picture, words[3]);
    return picture;
}

void readList(const fs::path& list, std::vector<Picture>& pictures) {
    std::istringstream lines(readFile(list));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counted before blank lines and remarks are skipped, so that the number matches an
        // editor's.
        const std::string row = fmt::format("{}:{}", list.string(), ++number);
        const std::size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#') continue;

        Picture picture = blaming(row, [&] { return parseRow(line, list.parent_path()); });
        picture.row = row;
        const auto namesake = std::ranges::find(pictures, picture.name, &Picture::name);
        if (namesake != pictures.end())
            throw BakeError("{}: '{}' is also at {}", row, picture.name, namesake->row);
        pictures.push_back(std::move(picture));
    }
}

} // namespace

std::vector<Picture> readPictureLists(const fs::path& artFolder) {
    std::vector<Picture> pictures;
    // filesUnder() sorts, so the pictures come in the same order on every machine.
    for (const fs::path& file : filesUnder(artFolder)) {
        if (file.filename() == "pictures.tsv") readList(file, pictures);
    }
    return pictures;
}

} // namespace quimbo::bake
