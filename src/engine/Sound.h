#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace quimbo {

/// A sound of the bundle's "assets/sounds".
struct Sound {
    std::string name;
    std::filesystem::path file;
    double seconds = 0;

    static constexpr const char* folder = "assets/sounds";

    /// The WAV or Ogg Vorbis file with the name's stem; nothing when it is missing or damaged.
    static std::optional<Sound> fromBundle(const std::string& name);
};

} // namespace quimbo
