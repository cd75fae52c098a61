/*
 * Turns a list of pictures into jobs that bake them in parallel. Each picture is first expanded
 * with the names of the pictures it shows, so an unknown name or a circle is found before a job
 * exists. A job then waits for the pictures shown, and asks the cache for its PNG under a digest
 * of all that goes into it. The jobs share one map of tasks, where a promise per picture tells
 * those waiting that it is done or has failed.
 */
#include "bake/Pictures.h"

#include "bake/BakeError.h"
#include "bake/Bleed.h"
#include "bake/Template.h"

#include <algorithm>
#include <future>
#include <memory>
#include <set>

namespace quimbo::bake {
namespace {

struct Task {
    Picture* picture = nullptr;
    std::string svg; ///< expanded, but with the names of the pictures that it shows in place of their data
    std::set<std::string> shows;
    int depth = 0; ///< the longest chain of pictures shown in pictures below this one
    std::promise<void> promise;
    // Has to stay below promise, which initialises it. It is shared because several pictures can
    // wait for the same one.
    std::shared_future<void> done = promise.get_future();
};
using Tasks = std::map<std::string, Task>;

std::string placeOf(const Picture& picture) {
    return fmt::format("{} ({})", picture.row, picture.name);
}

void expand(Task& task, const Tasks& tasks) {
    task.svg = expandTemplate(task.picture->source, task.picture->keys, [&](const std::string& name) {
        if (!tasks.contains(name)) throw BakeError("there is no picture '{}'", name);
        task.shows.insert(name);
        // The placeholder is put back as it was, since the shown picture has no file yet. render
        // expands the source again with the data.
        return "${picture:" + name + "}";
    });
}

int depthOf(const Task& task, const Tasks& tasks, std::size_t above = 0) {
    // A chain without a circle holds at most tasks.size() pictures. When two pictures show each
    // other, above reaches 3 with 2 tasks and this throws; otherwise the recursion would not end.
    if (above > tasks.size()) throw BakeError("{}: the picture shows itself", placeOf(*task.picture));
    int depth = 0;
    for (const std::string& name : task.shows)
        depth = std::max(depth, 1 + depthOf(tasks.at(name), tasks, above + 1));
    return depth;
}

void render(const Task& task, const Tasks& tasks, Kitchen& kitchen) {
    Picture& picture = *task.picture;
    const auto bakedFile = [&](const std::string& name) { return tasks.at(name).picture->baked; };
    Digest ingredients = kitchen.renderer.ingredients(task.svg, picture.size);
    for (const std::string& name : task.shows) {
        // Another job sets baked, so it may be read only after this wait. If the shown picture
        // failed, its error is thrown again here.
        tasks.at(name).done.get();
        ingredients.add(bakedFile(name).stem().string());
    }
    picture.baked = blaming(placeOf(picture) + ": " + picture.source.string(), [&] {
        return kitchen.cache.obtain(ingredients, ".png", [&](const fs::path& result) {
            const std::string svg =
                expandTemplate(picture.source, picture.keys,
                               [&](const std::string& name) { return dataUri(bakedFile(name)); });
            Image image = kitchen.renderer.render(svg, picture.size);
            bleedColour(image);
            image.writePng(result);
        });
    });
}

/// Shown pictures first; among equals the largest, so that no long render is left for last.
std::vector<Task*> inWorkingOrder(Tasks& tasks) {
    std::vector<Task*> order;
    for (auto& [name, task] : tasks) {
        task.depth = depthOf(task, tasks);
        order.push_back(&task);
    }
    // At equal depth 200x100 gives -20000 and goes before 100x100 with -10000.
    std::ranges::stable_sort(order, {}, [](const Task* task) {
        return std::pair(task->depth, -task->picture->size.width * task->picture->size.height);
    });
    return order;
}

} // namespace

Jobs pictureJobs(std::vector<Picture>& pictures, Kitchen& kitchen) {
    // Each job holds a share of the map, so the tasks outlive this call. The pictures and the
    // kitchen are only pointed to, and must stay in place until the jobs have ended.
    const auto tasks = std::make_shared<Tasks>();
    for (Picture& picture : pictures)
        (*tasks)[picture.name].picture = &picture;
    for (Picture& picture : pictures)
        blaming(placeOf(picture), [&] { expand(tasks->at(picture.name), *tasks); });

    Jobs jobs;
    for (Task* task : inWorkingOrder(*tasks)) {
        jobs.emplace_back([task, tasks, &kitchen] {
            try {
                render(*task, *tasks, kitchen);
                task->promise.set_value();
            } catch (...) {
                // Without this, pictures waiting for this one would wait for ever.
                task->promise.set_exception(std::current_exception());
                throw;
            }
        });
    }
    return jobs;
}

} // namespace quimbo::bake
