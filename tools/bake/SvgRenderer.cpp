/*
 * Renders SVG text to an image by running rsvg-convert on files in a scratch folder. The
 * constructor writes a fontconfig file that names only the given font folder, and digests the
 * fonts so that ingredients changes along with them. dataUri turns a finished PNG into Base64
 * text, for pictures shown within others.
 */
#include "bake/SvgRenderer.h"

#include "bake/Process.h"

#include <pugixml.hpp>

namespace quimbo::bake {

// workFolder should be absolute, because rsvg-convert runs in another folder and is told the path
// of fonts.conf.
SvgRenderer::SvgRenderer(const fs::path& fontFolder, const fs::path& workFolder)
    : fontConfig_(workFolder / "fonts.conf") {
    for (const fs::path& font : filesUnder(fontFolder)) {
        if (font.extension() == ".ttf") fonts_.add(readFile(font));
    }
    pugi::xml_document config;
    pugi::xml_node root = config.append_child("fontconfig");
    root.append_child("dir").text() = fontFolder.c_str();
    root.append_child("cachedir").text() = (workFolder / "fontconfig").c_str();
    // save_file does not create missing folders, so this has to come first.
    fs::create_directories(workFolder);
    config.save_file(fontConfig_.c_str());
}

Image SvgRenderer::render(std::string_view svg, Size size) const {
    const ScratchFolder scratch;
    writeFile(scratch / "expanded.svg", svg);
    // Embedded pictures pass the XML parser's usual limit on the length of an attribute.
    run({.words = {"rsvg-convert", "--unlimited", "--width", std::to_string(size.width), "--height",
                   std::to_string(size.height), "--output", "rendered.png", "expanded.svg"},
         .environment = {"FONTCONFIG_FILE=" + fontConfig_.string()},
         .folder = scratch.path()});
    return Image::readPng(scratch / "rendered.png");
}

Digest SvgRenderer::ingredients(std::string_view svg, Size size) const {
    return Digest(fonts_).add(svg).add(fmt::format("{}x{}", size.width, size.height));
}

std::string dataUri(const fs::path& png) {
    constexpr std::string_view DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const std::string bytes = readFile(png);
    std::string uri = "data:image/png;base64,";
    // Three bytes make 24 bits, and so four digits of 6 bits. A rest of one byte gives two digits
    // and two '=': the single byte 77 becomes 'TQ=='.
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        unsigned group = 0;
        // The cast to std::uint8_t matters where char is signed: the first byte of a PNG, 137,
        // would turn negative and spill ones over the whole group.
        for (std::size_t i = 0; i < count; ++i)
            group |= unsigned(std::uint8_t(bytes[at + i])) << (16 - 8 * i);
        for (std::size_t i = 0; i < 4; ++i)
            uri += i <= count ? DIGITS[(group >> (18 - 6 * i)) & 63] : '=';
    }
    return uri;
}

} // namespace quimbo::bake
