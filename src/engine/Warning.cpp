#include "engine/Warning.h"

#include <cstdio>
#include <string>

namespace quimbo {

void warn(std::string_view line) {
    // Not fmt::print, which throws when standard error is closed or full.
    const std::string whole = "quimbo: " + std::string(line) + "\n";
    std::fputs(whole.c_str(), stderr);
}

} // namespace quimbo
