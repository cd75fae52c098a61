/*
 * Declares the command-line options and turns their text into checked values. Each callback writes
 * into the Options object that addTo was called on, so that object must outlive the parse; an
 * option that isn't given leaves its field as it was. A value that fails its check throws
 * CLI::ValidationError, which ends the parse.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <sstream>

namespace quimbo {
namespace {

Size parseSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char times = 0;
    std::istringstream stream(text);
    stream >> width >> times >> height;
    // "720x1280" reads as 720, 'x' and 1280 and ends the stream. "720x1280px" is refused because
    // text is left over, "720x" because the height is missing, and "720x90" because its smaller
    // side is under 100.
    if (!stream || !stream.eof() || times != 'x' || std::min(width, height) < 100 ||
        std::max(width, height) > 8192)
        throw CLI::ValidationError("--size", "expected WxH, with sides from 100 to 8192");
    return {double(width), double(height)};
}

/// Made now if need be, so that a folder that can't hold the player's files stops the start and not each
/// write.
std::filesystem::path parseStorage(const std::string& text) {
    std::error_code error;
    std::filesystem::create_directories(text, error);
    // Checked as well, since the path may name something that exists but is no folder. Each check
    // runs only while no error is set, so the first failure is the one reported.
    if (!error && !std::filesystem::is_directory(text, error))
        error = std::make_error_code(std::errc::not_a_directory);
    // Creating a file in a folder takes search permission (X_OK) as well as write permission.
    if (!error && ::access(text.c_str(), W_OK | X_OK) != 0)
        error = std::error_code(errno, std::generic_category());
    if (error)
        throw CLI::ValidationError("--storage",
                                   "can't keep the player's files in " + text + ": " + error.message());
    return text;
}

DeviceKind parseDevice(const std::string& text) {
    if (text == "android") return DeviceKind::Android;
    if (text == "ios") return DeviceKind::Ios;
    if (text == "none") return DeviceKind::None;
    throw CLI::ValidationError("--device", "expected android, ios or none");
}

} // namespace

void Options::addTo(CLI::App& commandLine) {
    const auto add = [&](const char* name, const char* form, const char* help, const auto& take) {
        commandLine.add_option_function<std::string>(name, take, help)->type_name(form);
    };
    add("--size", "WxH", "The stage, in pixels (720x1280)", [this](auto& text) { size = parseSize(text); });
    add("--storage", "DIR", "The folder of the player's files",
        [this](auto& text) { storage = parseStorage(text); });
    add("--bundle", "DIR", "The game's data (bundle/ beside the program)",
        [this](auto& text) { bundle = text; });
    add("--lang", "CODE", "The language: en or pl", [this](auto& text) { language = text; });
    add("--device", "android|ios|none", "The kind of phone to stand in for (android); none has no services",
        [this](auto& text) { device = parseDevice(text); });
}

std::string Options::manufacturer() const {
    switch (device) {
    case DeviceKind::Android: return "Android Linux";
    case DeviceKind::Ios: return "iOS";
    // Leaves the switch for the plain "Linux" below.
    case DeviceKind::None: break;
    }
    return "Linux";
}

std::filesystem::path Options::defaultBundle() {
    std::error_code ignored; // Then it is looked for in the working folder.
    // A program at /opt/quimbo/quimbo gives /opt/quimbo/bundle. If the link can't be read, the
    // path is empty and so is its parent, which leaves the relative "bundle".
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "bundle";
}

} // namespace quimbo
