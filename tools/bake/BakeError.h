#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace quimbo::bake {

/// Something is wrong with a source or a tool. The message is meant for whoever edits the sources.
class BakeError : public std::runtime_error {
public:
    template <class... Args>
    explicit BakeError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// Runs `work`, and puts `place` in front of the message of whatever it throws.
template <class Work>
auto blaming(const std::string& place, Work&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw BakeError("{}: {}", place, error.what());
    }
}

} // namespace quimbo::bake
