#pragma once

#include "engine/JsonView.h"

#include <chrono>

namespace quimbo {

class Random;

class Utils {
public:
    /// A whole number from `min` to `max`, both included and each equally likely.
    static int randRange(Random& random, int min, int max);

    template <class Dictionary>
    static int dictLenght(const Dictionary& dictionary) {
        return static_cast<int>(dictionary.size());
    }

    static std::chrono::milliseconds getDeltaDate(int seconds) { return std::chrono::seconds(seconds); }

    /// Reads a bundle file at once and hands it to `read`. A failure is traced and answers false.
    static bool loadJSON(const std::string& jsonPath, const JsonReader& read);
};

} // namespace quimbo
