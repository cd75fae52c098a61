#pragma once

#include "engine/Sound.h"

#include <map>
#include <span>
#include <string_view>

namespace quimbo {

/// Sounds by name. A sound's file is first looked at when the sound is first played.
class SoundBank {
public:
    void registerAll(std::span<const std::string_view> names);

    /// Null when the name is not registered or its file is unusable, which standard error is told once.
    const Sound* find(std::string_view name);

private:
    struct Entry {
        std::optional<Sound> sound;
        bool lookedAt = false;
    };

    std::map<std::string, Entry, std::less<>> sounds_;
};

} // namespace quimbo
