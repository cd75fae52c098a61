/*
 * Makes one job for each recipe file in the two sound folders. The folders are listed at once, but
 * a recipe is read only in its job, which takes the sound from the cache or cooks it, then
 * publishes it in the bundle.
 */
#include "bake/Sounds.h"

#include "bake/BakeError.h"
#include "bake/Recipe.h"

namespace quimbo::bake {
namespace {

void bakeSound(const fs::path& file, const std::string& extension, const fs::path& soundFont,
               Kitchen& kitchen) {
    const Recipe recipe(file);
    const fs::path baked =
        kitchen.cache.obtain(Digest(recipe.ingredients()).add(soundFont.string()), extension,
                             [&](const fs::path& result) { recipe.cook(result, soundFont); });
    // Only the file name is kept: music/theme.recipe becomes assets/sounds/theme.ogg.
    kitchen.bundle.publish("assets/sounds" / file.filename().replace_extension(extension), baked);
}

} // namespace

Jobs soundJobs(const fs::path& soundFolder, const fs::path& soundFont, Kitchen& kitchen) {
    Jobs jobs;
    const auto addFolder = [&](const char* folder, const char* extension) {
        for (const fs::path& file : filesUnder(soundFolder / folder)) {
            if (file.extension() != ".recipe") continue;
            // The paths are copied into the job, which runs after this call. The kitchen is not,
            // and must outlive the jobs.
            jobs.emplace_back(
                [=, &kitchen] { blaming(file, [&] { bakeSound(file, extension, soundFont, kitchen); }); });
        }
    };
    addFolder("music", ".ogg");
    addFolder("effects", ".wav");
    return jobs;
}

} // namespace quimbo::bake
