/*
 * Maps names to sounds that are loaded on first request, with the outcome kept, good or bad.
 */
#include "sounds/SoundBank.h"

#include "engine/Warning.h"

#include <fmt/core.h>

namespace quimbo {

void SoundBank::registerAll(std::span<const std::string_view> names) {
    // A name registered again keeps its entry and the sound already loaded.
    for (const std::string_view name : names)
        sounds_.try_emplace(std::string(name));
}

const Sound* SoundBank::find(std::string_view name) {
    const auto found = sounds_.find(name);
    if (found == sounds_.end()) return nullptr;
    auto& [sound, lookedAt] = found->second;
    if (!lookedAt) {
        // Set whatever the outcome, so a bad file is neither read nor warned about again.
        lookedAt = true;
        sound = Sound::fromBundle(found->first);
        if (!sound) warn(fmt::format("the sound {} is missing or damaged and is not played", found->first));
    }
    return sound ? &*sound : nullptr;
}

} // namespace quimbo
