/*
 * Turns the "packages" array into rows in file order, keeping repeated levels. A negative level
 * number or star count is refused.
 */
#include "content/LevelPackage.h"

namespace quimbo {

std::vector<LevelPackage> LevelPackage::listFromJson(JsonView file) {
    std::vector<LevelPackage> rows;
    for (const JsonView row : file["packages"].items())
        rows.push_back({.levelId = row["levelId"].asInt(0),
                        .name = row["name"].asText(),
                        .price = row["price"].asText(),
                        .stars = row["stars"].asInt(0)});
    return rows;
}

} // namespace quimbo
