#pragma once

#include <functional>
#include <optional>
#include <type_traits>

namespace quimbo {

/// Calls `forget` when the run ends, after the display tree has gone; the latest first.
void atEndOfRun(std::function<void()> forget);

/// The state behind a static facade: made on first use and destroyed with the run, so that one process
/// can launch the game many times. Give each facade a type of its own.
template <class State>
State& perRun() {
    static std::optional<State> state;
    if (!state) {
        state.emplace();
        atEndOfRun([] { state.reset(); });
    }
    return *state;
}

/// A public static flag or number that is back at its first value in every run.
template <class T>
class RunValue {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    constexpr RunValue() : RunValue(T{}) {}
    constexpr explicit RunValue(T initial) : initial_(initial), value_(initial) {}
    RunValue(const RunValue&) = delete;

    operator T() const { return value_; }
    T operator->() const { return value_; }

    RunValue& operator=(T value) {
        if (!written_) atEndOfRun([this] { reset(); });
        written_ = true;
        value_ = value;
        return *this;
    }

private:
    void reset() {
        value_ = initial_;
        written_ = false;
    }

    T initial_;
    T value_;
    bool written_ = false;
};

} // namespace quimbo
