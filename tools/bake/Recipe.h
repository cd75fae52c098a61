#pragma once

#include "bake/Digest.h"
#include "bake/Files.h"

namespace quimbo::bake {

/// How one sound is made: a template with a step on each line (see assets/README.md).
class Recipe {
public:
    /// Reads the recipe and the tunes that it plays.
    explicit Recipe(const fs::path& file);

    const Digest& ingredients() const { return ingredients_; }

    /// Runs the steps in the folder of `result`, and encodes their sound.wav as its extension asks.
    void cook(const fs::path& result, const fs::path& soundFont) const;

private:
    struct Step {
        std::string line;
        std::string tune;             ///< ABC text to play into played.wav first, if any
        std::vector<std::string> sox; ///< arguments
    };
    static Step parseStep(const std::string& line, const fs::path& folder);

    std::vector<Step> steps_;
    Digest ingredients_;
};

} // namespace quimbo::bake
