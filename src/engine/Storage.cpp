#include "engine/Storage.h"

#include "engine/Errors.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>

#include <csignal>

namespace quimbo {
namespace fs = std::filesystem;
namespace {

fs::path created(fs::path folder) {
    std::error_code ignored; // The first write reports it.
    create_directories(folder, ignored);
    return folder;
}

bool isThere(const fs::path& path) {
    std::error_code ignored;
    return exists(symlink_status(path, ignored));
}

void report(std::string_view action, const fs::path& path, std::error_code error) {
    // Not fmt::print, which throws when standard error is closed or full.
    std::fputs(fmt::format("could not {} {}: {}\n", action, path.string(), error.message()).c_str(), stderr);
}

} // namespace

Storage::Storage(fs::path folder)
    : folder_(created(std::move(folder))), lock_(folder_, O_RDONLY | O_DIRECTORY) {
    std::signal(SIGXFSZ, SIG_IGN); // A limit on file sizes is to fail the write, not to end the program.
    if (lock_ && ::flock(lock_.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw FatalError("another copy is already running on " + folder_.string());
}

bool Storage::readJson(const std::string& name, const JsonReader& read) {
    const auto held = unwritten_.find(name);
    if (held == unwritten_.end() && !isThere(folder_ / name)) return false;
    try {
        read(JsonView(
            parseJson(held != unwritten_.end() ? held->second : readFile(folder_ / name).value_or(""))));
        return true;
    } catch (const BadData&) {
        damaged_.insert(name);
        flush();
        return false;
    }
}

void Storage::writeJson(const std::string& name, const nlohmann::json& value) {
    unwritten_[name] = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    flush();
}

void Storage::commit() {
    committed_ = true;
    flush();
}

bool Storage::setAside(const std::string& name) {
    const fs::path aside = folder_ / (name + ".corrupt");
    std::error_code error;
    if (isThere(aside)) {
        int number = 1;
        while (isThere(fmt::format("{}.{}", aside.string(), number)))
            ++number;
        rename(aside, fmt::format("{}.{}", aside.string(), number), error);
    }
    if (!error && isThere(folder_ / name)) rename(folder_ / name, aside, error);
    if (error) report("set aside", folder_ / name, error);
    return !error;
}

void Storage::flush() {
    if (!committed_) return;
    std::erase_if(damaged_, [this](const std::string& name) { return setAside(name); });
    for (const auto& [name, text] : std::exchange(unwritten_, {})) {
        if (damaged_.contains(name)) continue; // It may still be rescued by hand, so never write over it.
        if (const auto error = replaceFile(folder_ / name, text)) report("write", folder_ / name, error);
    }
}

} // namespace quimbo
