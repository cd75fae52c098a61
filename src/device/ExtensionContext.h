#pragma once

#include "engine/Signal.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace quimbo {

namespace ExtensionId {
constexpr const char* android = "com.vemkogames.android";
constexpr const char* chartboost = "com.vemkogames.extensions.chartboost";
} // namespace ExtensionId

/// What passes to and from a native extension: null, a truth value, a whole number, a real or a text.
using NativeValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
using NativeArguments = std::vector<NativeValue>;

/// A native extension's reply.
struct StatusEvent {
    std::string code;
    std::string level;
};

/// The native half of one of our own extensions.
class ExtensionContext {
public:
    virtual ~ExtensionContext() = default;

    /// An unknown call does nothing and answers null.
    virtual NativeValue call(std::string_view name, const NativeArguments& arguments) = 0;

    /// From now on it ignores calls and sends no replies.
    virtual void dispose() = 0;

    Signal<const StatusEvent&> onStatus;
};

} // namespace quimbo
