/*
 * Reads just the two ends of a file: the head gives the signature and the size, the tail shows
 * whether the file is whole.
 */
#include "engine/PngFile.h"

#include "engine/Errors.h"
#include "engine/Files.h"
#include "engine/Runtime.h"

#include <cstdint>

namespace quimbo {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view signature = "\x89PNG\r\n\x1a\n"sv;
/// An empty chunk of the type IEND, with its checksum.
constexpr std::string_view endChunk = "\0\0\0\0IEND\xae\x42\x60\x82"sv;
/// The signature and the IHDR chunk up to the picture's height.
constexpr std::size_t headerBytes = 24;
constexpr std::uint32_t longestPngSide = 8192;

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    // The cast keeps a byte of 0x80 or more from being sign-extended over the higher ones. Bytes
    // 0, 0, 1, 2 give 258.
    for (const char byte : bytes)
        value = value << 8 | std::uint8_t(byte);
    return value;
}

} // namespace

PngSize readPngSize(const std::string& path) {
    const auto file = readFileEnds(bundlePath(path), headerBytes, endChunk.size());
    if (!file) throw BadBundle(path, "the file is missing or can't be read");
    // In a file shorter than both parts together, head and tail would overlap.
    if (file->size < headerBytes + endChunk.size() || !file->head.starts_with(signature))
        throw BadBundle(path, "not a PNG file");
    if (file->tail != endChunk) throw BadBundle(path, "the file is cut short");
    const auto side = [&](std::size_t offset) {
        const std::uint32_t value = bigEndian(std::string_view(file->head).substr(offset, 4));
        if (value == 0 || value > longestPngSide) throw BadBundle(path, "the picture's size is out of range");
        return static_cast<int>(value);
    };
    // Eight bytes of signature, four of chunk length and four of chunk type put the width at 16;
    // the height follows it.
    return {side(16), side(20)};
}

} // namespace quimbo
