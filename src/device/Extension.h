#pragma once

#include "device/ExtensionContext.h"

#include <optional>

namespace quimbo {

/// A text that may be absent, which passes to an extension as null.
using OptionalText = std::optional<std::string>;

/// The script side's hold on an extension context; copies share it. Without a context nothing is sent
/// and every question gets its default answer, as it does when the native answer is false, 0 or empty.
class Extension {
public:
    Extension() = default;

    /// With a new context of that extension, if the device has it.
    static Extension create(std::string_view id);

    explicit operator bool() const { return context_ != nullptr; }

    template <class... Arguments>
    NativeValue call(std::string_view name, const Arguments&... arguments) const {
        return context_ ? context_->call(name, {toNative(arguments)...}) : NativeValue();
    }

    Handle listen(Owner& owner, std::function<void(const StatusEvent&)> listener) const;
    void dispose();

private:
    static NativeValue toNative(const OptionalText& text) {
        return text ? NativeValue(*text) : NativeValue();
    }

    template <class Value>
    static NativeValue toNative(const Value& value) {
        return value;
    }

    std::shared_ptr<ExtensionContext> context_;
};

bool asTruth(const NativeValue& answer);        ///< False by default.
OptionalText asText(const NativeValue& answer); ///< Absent by default.
double asReal(const NativeValue& answer);       ///< -1 by default.
int asInt(const NativeValue& answer);           ///< 0 by default.

// A list of texts passes as one text, joined by ";".
std::string joinList(const std::vector<std::string>& texts);
std::vector<std::string> splitList(std::string_view joined);

} // namespace quimbo
