/*
 * Runs a whole bake: copies plain files, makes sounds and pictures in parallel, packs the atlases,
 * lists the files and commits the bundle. A shared kitchen carries the cache, the renderer and the
 * output folder through the steps. The order matters, since pages need finished pictures and the
 * list needs all other files. Faults are thrown and end the run before the stamp is written.
 */
#include "bake/Bake.h"

#include "bake/Atlases.h"
#include "bake/BakeError.h"
#include "bake/ContactSheets.h"
#include "bake/Pictures.h"
#include "bake/Sounds.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <algorithm>

namespace quimbo::bake {
namespace {

void checkSyntax(const fs::path& file, const std::string& text) {
    if (file.extension() == ".json") {
        // The value is dropped; parsing throws if the text is malformed.
        std::ignore = nlohmann::json::parse(text);
    } else if (file.extension() == ".xml") {
        const pugi::xml_parse_result parsed = pugi::xml_document().load_string(text.c_str());
        if (!parsed) throw BakeError("{} at byte {}", parsed.description(), parsed.offset);
    }
}

void copyFile(const fs::path& file, const fs::path& name, OutputFolder& bundle) {
    const std::string text = readFile(file);
    // Puts the file's name to a syntax error, which by itself tells only the position.
    blaming(file, [&] { checkSyntax(file, text); });
    bundle.write(name, text);
}

void copyPlainFiles(const BakeOptions& options, OutputFolder& bundle) {
    for (const fs::path& file : filesUnder(options.assets)) {
        const fs::path name = file.lexically_relative(options.assets);
        // Goes by the first folder of the relative path, so json/a.json lands in assets/json.
        // Pictures and sounds fall through, as they are made from their sources later.
        if (*name.begin() == "json" || (*name.begin() == "particles" && name.extension() == ".xml")) {
            copyFile(file, "assets" / name, bundle);
        } else if (name == "scoring.json") {
            copyFile(file, name, bundle);
        }
    }
    for (const fs::path& file : filesUnder(options.fonts))
        copyFile(file, "assets/fonts" / file.filename(), bundle);
}

/// The game reads this list at start and refuses a bundle that lacks any of these files.
void writeFileList(OutputFolder& bundle) {
    std::string list;
    // The list is built before it is written, so it does not name itself. It has to come after the
    // other writes.
    for (const std::string& name : bundle.names())
        list += name + '\n';
    bundle.write("manifest.txt", list);
}

/// Tells the build system when to bake again. A folder's time changes when a file comes or goes, and an
/// output that is missing counts as changed.
void writeStamp(const fs::path& stamp, const fs::path& assets, std::vector<fs::path> watched) {
    watched.push_back(assets);
    for (const auto& entry : fs::recursive_directory_iterator(assets))
        watched.push_back(entry.path());
    const auto escaped = [](const fs::path& path) {
        std::string text;
        for (const char letter : path.string()) {
            if (letter == ' ' || letter == '#') text += '\\';
            text.append(letter == '$' ? 2 : 1, letter);
        }
        return text;
    };
    std::string rule = escaped(stamp) + ":";
    for (const fs::path& path : watched)
        rule += " \\\n  " + escaped(path);
    writeFile(stamp.string() + ".d", rule + "\n");
    // Written last, so the stamp is newer than the outputs it depends on.
    writeFile(stamp, "");
}

} // namespace

int bakeBundle(const BakeOptions& options) {
    const fs::path work = options.build / "baked";
    Kitchen kitchen{.cache = Cache(options.cache.empty() ? work / "cache" : options.cache),
                    .renderer = SvgRenderer(options.fonts, work),
                    .bundle = OutputFolder(options.build / "bundle", work / "bundle.manifest"),
                    .threads = options.threads};
    copyPlainFiles(options, kitchen.bundle);

    std::vector<Picture> pictures = readPictureLists(options.assets / "art");
    Jobs jobs = soundJobs(options.assets / "sound", options.soundFont, kitchen);
    std::ranges::move(pictureJobs(pictures, kitchen), std::back_inserter(jobs));
    // Sounds and pictures share one pool of threads. It must finish before the pages are packed,
    // which read the rendered files.
    runInParallel(jobs, kitchen.threads);
    bundlePictures(pictures, kitchen);
    writeFileList(kitchen.bundle);
    // A step that throws earlier never gets here.
    kitchen.bundle.commit();

    OutputFolder previews(work / "pictures", work / "pictures.manifest");
    // All previews go into one folder whatever their atlas, which works because names are unique
    // across the lists.
    for (const Picture& picture : pictures)
        previews.publish(picture.name + ".png", picture.baked);
    previews.commit();

    if (options.contactSheets) {
        OutputFolder sheets(options.build / "sheets", work / "sheets.manifest");
        makeContactSheets(pictures, kitchen, sheets);
        sheets.commit();
    } else {
        // A run for contact sheets leaves the stamp alone, so it does not pass for a normal bake.
        writeStamp(work / "bundle.stamp", options.assets, kitchen.bundle.files());
    }
    // Comes after the sheets, which also use the kitchen. With nothing made, the cache is left as
    // it is and the result is 0.
    if (kitchen.cache.madeCount() > 0) kitchen.cache.prune();
    return kitchen.cache.madeCount();
}

} // namespace quimbo::bake
