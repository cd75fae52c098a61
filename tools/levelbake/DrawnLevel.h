#pragma once

#include "content/LevelRecord.h"

#include <string>

namespace quimbo::levelbake {

/// How hard a level is meant to be beside its neighbours.
enum class Pace { BREATHER, NORMAL, HARD, SHOWPIECE };

/// A level as its designer wrote it: the game's record and the notes that stay out of the bundle.
struct DrawnLevel {
    std::string idea;
    Pace pace = Pace::NORMAL;
    LevelRecord record;
};

} // namespace quimbo::levelbake
