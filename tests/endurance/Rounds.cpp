#include "endurance/Rounds.h"

#include <unistd.h>

#include <iostream>
#include <string>

namespace quimbo {
namespace {

constexpr unsigned hangSeconds = 120;

int numberOr(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return text ? std::stoi(text) : fallback;
}

} // namespace

int amount(const char* variable, int usually, int underSanitizers) {
    return numberOr(variable, sanitized ? underSanitizers : usually);
}

// The game's own streams start from the bare seed; a round's choices must not mirror them.
Round::Round(int number) : seed(numberOr("QUIMBO_SEED", 1) + number), random(Random(seed).bits()) {
    std::cout << "seed " << seed << std::endl;
    stillAlive();
}

Round::~Round() {
    ::alarm(0);
}

void Round::stillAlive() {
    ::alarm(hangSeconds);
}

} // namespace quimbo
