#pragma once

#include "engine/Geometry.h"

#include <filesystem>
#include <string>

namespace CLI {
class App;
}

namespace quimbo {

enum class DeviceKind { Android, Ios, None };

/// What the game and the driver both take from the command line.
struct Options {
    Size size{720, 1280};
    std::filesystem::path storage;
    std::filesystem::path bundle = defaultBundle();
    std::string language = "en";
    DeviceKind device = DeviceKind::Android;

    void addTo(CLI::App& commandLine);
    std::string manufacturer() const;
    std::filesystem::path documents() const { return storage / "documents"; }

    /// "bundle" beside the program.
    static std::filesystem::path defaultBundle();
};

} // namespace quimbo
