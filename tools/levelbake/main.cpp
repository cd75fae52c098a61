/*
 * Bakes a folder of drawings into numbered JSON files, one a level, starting with data0.json.
 */
#include "levelbake/LevelJson.h"
#include "levelbake/LevelParser.h"

#include <fmt/format.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace quimbo::levelbake;

fs::path levelFile(const fs::path& folder, std::size_t id) {
    return folder / fmt::format("data{}.json", id);
}

void bake(const fs::path& drawings, const fs::path& output) {
    // The whole campaign is parsed before the output folder is touched, so a faulty drawing leaves
    // the earlier files as they were.
    const std::vector<DrawnLevel> campaign = readCampaign(drawings);
    fs::create_directories(output);
    std::size_t id = 0;
    for (const DrawnLevel& level : campaign) {
        const fs::path file = levelFile(output, id++);
        std::ofstream stream(file);
        // The flush brings out write errors, such as a full disk, while the stream can still be
        // tested. After the loop, id is the number of levels and so the first leftover file to
        // remove.
        if (!(stream << toJson(level.record) << std::flush))
            throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
    }
    // The game reads until a file is missing, so it would play the leftovers of a longer campaign.
    while (fs::remove(levelFile(output, id)))
        ++id;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: quimbo-levelbake DRAWINGS_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    try {
        bake(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
