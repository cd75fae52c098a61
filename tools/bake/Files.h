#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quimbo::bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file);

/// Replaces the file whole, making its folder first: a reader never sees half of it.
void writeFile(const fs::path& file, std::string_view content);

/// Every file below a folder, sorted, without editors' hidden files. A missing folder has none.
std::vector<fs::path> filesUnder(const fs::path& folder);

/// A folder with a name of its own that goes away with this object.
class ScratchFolder {
public:
    explicit ScratchFolder(const fs::path& parent = fs::temp_directory_path());
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& path() const { return path_; }
    fs::path operator/(const fs::path& name) const { return path_ / name; }

private:
    fs::path path_;
};

} // namespace quimbo::bake
