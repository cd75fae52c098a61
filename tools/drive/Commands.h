#pragma once

#include <string>
#include <string_view>

namespace quimbo {

class Driver;

/// Carries out one command line and answers with one line of JSON. Only FatalError gets out.
std::string execute(Driver& driver, std::string_view line);

} // namespace quimbo
