/*
 * Reads, replaces and lists files for the other steps of the bake, and makes temporary folders.
 * Failures to read, write or make a folder surface as a BakeError that names the path.
 */
#include "bake/Files.h"

#include "bake/BakeError.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace quimbo::bake {

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // On Linux a folder opens like a file and only fails when read, hence the second test.
    if (!in || !fs::is_regular_file(file)) throw BakeError("cannot read {}", file.string());
    std::ostringstream content;
    content << in.rdbuf();
    return std::move(content).str();
}

void writeFile(const fs::path& file, std::string_view content) {
    static std::atomic<unsigned> serial;
    fs::create_directories(file.parent_path());
    // The draft lies beside its target because a rename is atomic only within one file system.
    // Process id and serial keep builds and threads apart, and the leading dot hides leftovers
    // from filesUnder.
    const fs::path draft = file.parent_path() / fmt::format(".draft-{}-{}", getpid(), serial++);
    std::ofstream out(draft, std::ios::binary);
    out << content;
    // Closing flushes, so a full disk shows up in the test below.
    out.close();
    if (!out) {
        fs::remove(draft);
        throw BakeError("cannot write {}", file.string());
    }
    fs::rename(draft, file);
}

std::vector<fs::path> filesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

ScratchFolder::ScratchFolder(const fs::path& parent) {
    std::string name = parent / "quimbo-bake-XXXXXX";
    if (!mkdtemp(name.data())) throw BakeError("cannot make a folder in {}", parent.string());
    path_ = name;
}

ScratchFolder::~ScratchFolder() {
    // With an error code, remove_all reports failure without throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

} // namespace quimbo::bake
