#pragma once

#include "engine/Geometry.h"

#include <string>
#include <string_view>

namespace quimbo {

/// The words of one command line, taken from the left. A missing or wrong word throws DriverError.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool empty() const { return left_.empty(); }

    std::string word();
    double number(double min, double max);
    int whole(int min, int max);
    Point point();
    bool onOrOff();

    /// All that is left, blanks included.
    std::string rest();

private:
    std::string_view left_;
};

} // namespace quimbo
