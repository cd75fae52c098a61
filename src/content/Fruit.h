#pragma once

#include <array>
#include <string_view>

namespace quimbo {

/// Fruit codes as level files store them. A file may hold other numbers; they are carried unchanged.
enum class Fruit : int {
    RANDOM = 0,
    JABLKO = 1,
    KIWI = 2,
    JAGODA = 3,
    GRUSZKA = 4,
    CYTRYNA = 5,
    SLIWKA = 6,
    BANAN = 7,
    TRUSKAWKA = 8,
    WISIENKA = 9,
    KOKOS = 10,
    NEUTRAL = 11,
    KAMIEN = 12,
    PRZESZKODA = 13,
};

constexpr std::array FRUITS{Fruit::JABLKO, Fruit::KIWI,  Fruit::JAGODA,    Fruit::GRUSZKA,  Fruit::CYTRYNA,
                            Fruit::SLIWKA, Fruit::BANAN, Fruit::TRUSKAWKA, Fruit::WISIENKA, Fruit::KOKOS};

/// One of the ten fruits that grow, as opposed to a placeholder code.
constexpr bool isRealFruit(Fruit fruit) {
    return fruit >= FRUITS.front() && fruit <= FRUITS.back();
}

/// The fruit's texture name, or an empty text when the code is no real fruit.
constexpr std::string_view fruitName(Fruit fruit) {
    constexpr std::array<std::string_view, 10> names{"jablko", "kiwi1",  "jagodo",    "grucha",   "cytryno",
                                                     "sliwko", "banano", "truskawko", "wisienka", "kokoss"};
    return isRealFruit(fruit) ? names[static_cast<int>(fruit) - 1] : std::string_view{};
}

} // namespace quimbo
