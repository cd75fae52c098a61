/*
 * Splits the manifest into one path a line, in the file's order and without its empty lines; an
 * empty manifest gives an empty list, not an error.
 */
#include "engine/BundleManifest.h"

#include "engine/Errors.h"
#include "engine/Files.h"
#include "engine/Runtime.h"

#include <sstream>

namespace quimbo {

std::vector<std::string> readBundleManifest() {
    constexpr const char* path = "manifest.txt";
    const auto text = readFile(bundlePath(path));
    if (!text) throw BadBundle(path, "the file is missing or can't be read");
    std::vector<std::string> files;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) files.push_back(line);
    return files;
}

} // namespace quimbo
