#include "engine/Storage.h"

#include "engine/Errors.h"
#include "engine/Warning.h"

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
    warn(fmt::format("could not {} {}: {}", action, path.string(), error.message()));
}

/// The last good copy of a file.
std::string copyOf(const std::string& name) {
    return name + ".bak";
}

std::optional<std::string> complaintAbout(std::string_view text, const JsonReader& read) {
    try {
        read(JsonView(parseJson(text)));
        return std::nullopt;
    } catch (const BadData& error) {
        return error.what();
    }
}

} // namespace

Storage::Storage(fs::path folder)
    : folder_(created(std::move(folder))), lock_(folder_, O_RDONLY | O_DIRECTORY) {
    std::signal(SIGXFSZ, SIG_IGN); // A limit on file sizes is to fail the write, not to end the program.
    if (lock_ && ::flock(lock_.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw FatalError("another copy is already running on " + folder_.string());
}

bool Storage::readJson(const std::string& name, const JsonReader& read) {
    if (const auto held = unwritten_.find(name); held != unwritten_.end())
        return !complaintAbout(held->second, read);
    const auto reading = readStored(name, read);
    if (!reading) return false;
    copies_[name] = bytesOf(copyOf(name)); // Where it is behind, the commit brings it up to date.
    if (!reading->complaint) {
        good_[name] = reading->text;
        return true;
    }
    const bool rescued = readCopy(name, read);
    damaged_[name] = {
        .text = reading->text,
        .line = fmt::format("{} can't be understood ({}); it is kept as {}.corrupt and {} is used instead",
                            name, *reading->complaint, name, rescued ? copyOf(name) : "a new one")};
    flush();
    return rescued;
}

void Storage::doubt(const std::string& name, std::string_view complaint) {
    const auto stored = good_.find(name);
    if (stored == good_.end()) return; // Not from the file: the copy that stood in for it, or nothing.
    doubted_.try_emplace(name, Aside{.text = stored->second,
                                     .line = fmt::format("{} is not wholly understood ({}); it is kept as "
                                                         "{}.corrupt, and what can't be used comes from {} "
                                                         "where that holds it",
                                                         name, complaint, name, copyOf(name))});
    good_.erase(stored);
    flush(); // Told at the start that finds it, not at some later write.
}

bool Storage::readLastGoodCopy(const std::string& name, const JsonReader& read) const {
    const auto reading = readStored(copyOf(name), read);
    return reading && !reading->complaint;
}

bool Storage::writeJson(const std::string& name, const nlohmann::json& value) {
    unwritten_[name] = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return flush();
}

bool Storage::isStored(const std::string& name) const {
    return !failed_.contains(name) && !damaged_.contains(name);
}

void Storage::commit() {
    committed_ = true;
    flush();
}

std::optional<std::string> Storage::bytesOf(const std::string& name) const {
    const fs::path path = folder_ / name;
    std::string whyNot;
    auto bytes = readFile(path, 64 << 20, &whyNot);
    if (!bytes && isThere(path)) throw UnreadableFile(path.string(), whyNot);
    return bytes;
}

std::optional<Storage::Reading> Storage::readStored(const std::string& name, const JsonReader& read) const {
    auto text = bytesOf(name);
    if (!text) return std::nullopt;
    Reading reading{.text = std::move(*text)};
    reading.complaint = complaintAbout(reading.text, read);
    return reading;
}

bool Storage::readCopy(const std::string& name, const JsonReader& read) {
    const std::string copy = copyOf(name);
    const auto reading = readStored(copy, read);
    if (!reading) return false;
    if (reading->complaint) {
        damaged_[copy] = {.text = reading->text,
                          .line = fmt::format("{} can't be understood either ({}); it is kept as {}.corrupt",
                                              copy, *reading->complaint, copy)};
        return false;
    }
    unwritten_[name] =
        reading->text; // So that the next start finds it there even if this run writes nothing.
    copies_[name] = reading->text;
    return true;
}

std::error_code Storage::makeRoomAside(const std::string& name) const {
    const fs::path aside = folder_ / (name + ".corrupt");
    std::error_code error;
    if (isThere(aside)) {
        int number = 1;
        while (isThere(fmt::format("{}.{}", aside.string(), number)))
            ++number;
        rename(aside, fmt::format("{}.{}", aside.string(), number), error);
    }
    return error;
}

bool Storage::keepAside(const std::string& name, const Aside& aside) {
    const fs::path kept = folder_ / (name + ".corrupt");
    std::error_code error;
    if (readFile(kept) != aside.text) { // Else a run that ended before it could mend the file kept it.
        error = makeRoomAside(name);
        if (!error) error = replaceFile(kept, aside.text);
    }
    if (error) report("keep a copy of", folder_ / name, error);
    if (!error) warn(aside.line);
    return !error;
}

bool Storage::replace(const std::string& name, const std::string& text) {
    if (const auto doubted = doubted_.find(name); doubted != doubted_.end()) {
        if (!keepAside(name, doubted->second)) return false; // Never write over it without a copy.
        doubted_.erase(doubted);
    }
    if (const auto error = replaceFile(folder_ / name, text)) {
        report("write", folder_ / name, error);
        failed_.insert(name);
        return false;
    }
    good_[name] = text;
    failed_.erase(name);
    writeCopy(name, text);
    return true;
}

/// The copy follows the file, so that it holds everything the file does, the last change included.
void Storage::writeCopy(const std::string& name, const std::string& text) {
    const std::string copy = copyOf(name);
    if (copies_[name] == text || damaged_.contains(copy)) return; // A damaged copy waits to be kept aside.
    if (const auto error = replaceFile(folder_ / copy, text)) {
        report("write", folder_ / copy, error);
        return;
    }
    copies_[name] = text;
}

bool Storage::flush() {
    if (!committed_) return true;
    const auto kept = [this](const auto& entry) { return keepAside(entry.first, entry.second); };
    std::erase_if(damaged_, kept);
    std::erase_if(doubted_, kept);
    bool written = true;
    for (const auto& [name, text] : std::exchange(unwritten_, {})) {
        if (damaged_.contains(name)) { // It may still be rescued by hand, so never write over it.
            written = false;
            continue;
        }
        written = replace(name, text) && written;
    }
    for (const auto& [name, text] : good_)
        writeCopy(name, text);
    return written;
}

} // namespace quimbo
