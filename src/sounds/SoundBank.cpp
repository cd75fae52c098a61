#include "sounds/SoundBank.h"

namespace quimbo {

void SoundBank::registerAll(std::span<const std::string_view> names) {
    for (const std::string_view name : names)
        sounds_.try_emplace(std::string(name));
}

const Sound* SoundBank::find(std::string_view name) {
    const auto found = sounds_.find(name);
    if (found == sounds_.end()) return nullptr;
    auto& sound = found->second;
    if (!sound) sound = Sound::fromBundle(found->first);
    return sound ? &*sound : nullptr;
}

} // namespace quimbo
