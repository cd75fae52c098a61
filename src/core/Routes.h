#pragma once

#include <functional>

namespace quimbo {

/// The ways to screens that live further up the house than their callers. The application fills them in.
struct Routes {
    std::function<void(bool showAdvertise)> showMenu;
};

} // namespace quimbo
