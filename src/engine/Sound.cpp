#include "engine/Sound.h"

#include "engine/Files.h"
#include "engine/Runtime.h"

namespace quimbo {
namespace {

/// The little-endian number `offset` bytes behind a tag that was found at `tag`; 0 when it is not there.
double field(std::string_view bytes, std::size_t tag, std::size_t offset) {
    if (tag == std::string_view::npos || tag + offset + 4 > bytes.size()) return 0;
    std::uint32_t value = 0;
    for (int byte = 3; byte >= 0; --byte)
        value = value << 8 | std::uint8_t(bytes[tag + offset + byte]);
    return value;
}

double wavSeconds(std::string_view bytes) {
    const double bytesPerSecond = field(bytes, bytes.find("fmt "), 16);
    return bytesPerSecond > 0 ? field(bytes, bytes.find("data"), 4) / bytesPerSecond : 0;
}

/// The last page of an Ogg stream says how many samples there are.
double oggSeconds(std::string_view bytes) {
    const double samplesPerSecond = field(bytes, bytes.find("\1vorbis"), 12);
    return samplesPerSecond > 0 ? field(bytes, bytes.rfind("OggS"), 6) / samplesPerSecond : 0;
}

} // namespace

std::optional<Sound> Sound::fromBundle(const std::string& name) {
    constexpr std::size_t wavHeaderBytes = 512;
    Sound sound{name, bundlePath(folder) / name};
    if (const auto header = readFile(sound.file.replace_extension(".wav"), wavHeaderBytes))
        sound.seconds = wavSeconds(*header);
    else if (const auto stream = readFile(sound.file.replace_extension(".ogg")))
        sound.seconds = oggSeconds(*stream);
    return sound.seconds >= 0.001 ? std::optional(sound) : std::nullopt;
}

} // namespace quimbo
