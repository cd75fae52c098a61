#pragma once

#include "bake/Files.h"

#include <map>
#include <mutex>

namespace quimbo::bake {

/// A folder that the baker fills. It keeps a manifest of what it put there, so that it rewrites only what
/// changed, removes what has lost its source, and leaves other tools' files alone.
class OutputFolder {
public:
    OutputFolder(fs::path root, fs::path manifest);

    /// Puts a copy of a cache entry at `name`, a path within the folder.
    void publish(const fs::path& name, const fs::path& cacheEntry);
    void write(const fs::path& name, std::string_view content);

    /// Brings the folder in line with all that was published and written.
    void commit() const;

    std::vector<fs::path> files() const;
    /// Paths within the folder, in order.
    std::vector<std::string> names() const;

private:
    struct Output {
        std::string digest;
        fs::path cacheEntry; ///< empty when the content is at hand
        std::string content;
    };
    void add(const fs::path& name, Output output);

    fs::path root_;
    fs::path manifest_;
    std::mutex mutex_;
    std::map<std::string, Output> outputs_;
};

} // namespace quimbo::bake
