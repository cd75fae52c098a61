#include "bake/Cache.h"

#include <chrono>
#include <regex>

namespace quimbo::bake {
namespace {

/// Raise this when the baker makes something else of the same sources.
constexpr std::string_view BAKER_REVISION = "1";
constexpr std::chrono::days SHELF_LIFE{14};

} // namespace

Cache::Cache(fs::path folder) : folder_(std::move(folder)) {
    fs::create_directories(folder_);
}

fs::path Cache::obtain(Digest ingredients, std::string_view extension, const Maker& make) {
    fs::path entry = folder_ / ingredients.add(BAKER_REVISION).hex().append(extension);
    std::error_code missing;
    fs::last_write_time(entry, fs::file_time_type::clock::now(), missing);
    if (missing) {
        const ScratchFolder scratch(folder_);
        const fs::path result = scratch / entry.filename();
        make(result);
        fs::rename(result, entry);
        ++made_;
    }
    return entry;
}

void Cache::prune() const {
    // The folder is the user's choice and may hold other things than ours.
    const std::regex ours(R"([0-9a-f]{32}\.\w+)");
    const auto oldest = fs::file_time_type::clock::now() - SHELF_LIFE;
    for (const auto& entry : fs::directory_iterator(folder_)) {
        std::error_code gone;
        const bool stale = entry.last_write_time(gone) < oldest && !gone;
        if (stale && std::regex_match(entry.path().filename().string(), ours)) fs::remove(entry.path(), gone);
    }
}

} // namespace quimbo::bake
