#pragma once

#include "content/LevelRecord.h"

namespace quimbo {

/// The texture that stands beside a goal count; an empty text for a fruit goal without a real fruit.
constexpr std::string_view goalIconName(VictoryType type, Fruit fruit) {
    switch (type) {
    case VictoryType::VICTORY_JARS: return "jar_full";
    case VictoryType::VICTORY_POINTS: return "bar_star1";
    case VictoryType::VICTORY_MUSHROOMS: return "moving_object1";
    case VictoryType::VICTORY_FRUITS: return fruitName(fruit);
    case VictoryType::VICTORY_BIGJARS: return "big_jar_ico";
    }
    return {};
}

} // namespace quimbo
