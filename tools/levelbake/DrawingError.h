#pragma once

#include <stdexcept>

namespace quimbo::levelbake {

/// A fault in a level's text. From the parser, the message starts with "file:line: ".
class DrawingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace quimbo::levelbake
