#pragma once

#include <string>

namespace quimbo {

/// The system's way to show a web page.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    virtual void open(const std::string& url) = 0;
};

} // namespace quimbo
