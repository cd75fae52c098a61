#pragma once

#include "bake/Digest.h"
#include "bake/Files.h"

#include <atomic>
#include <functional>

namespace quimbo::bake {

/// Baked files, each named after the digest of its ingredients. Entries arrive by rename and never change,
/// so any number of threads and builds can share the folder.
class Cache {
public:
    /// Writes `result`. The folder that it lies in is the maker's own, for files made on the way.
    using Maker = std::function<void(const fs::path& result)>;

    explicit Cache(fs::path folder);

    /// The entry for these ingredients, made first if nobody has yet.
    fs::path obtain(Digest ingredients, std::string_view extension, const Maker& make);

    /// Removes the entries that no bake has asked for in a fortnight.
    void prune() const;

    int madeCount() const { return made_; }

private:
    fs::path folder_;
    std::atomic<int> made_ = 0;
};

} // namespace quimbo::bake
