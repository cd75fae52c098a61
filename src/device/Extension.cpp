/*
 * Wraps a native extension so that callers need not check whether the device has it, and turns its
 * loosely typed answers into plain values. The number readers share numberOf, which settles null,
 * text and NaN as 0 before any of them applies its own default.
 */
#include "device/Extension.h"

#include "device/Device.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace quimbo {
namespace {

/// 0 for whatever is no number.
double numberOf(const NativeValue& value) {
    if (const auto* truth = std::get_if<bool>(&value)) return *truth ? 1 : 0;
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return double(*whole);
    const auto* real = std::get_if<double>(&value);
    // NaN must become 0 here: it would count as true in asTruth, and asInt can't cast it to an
    // int.
    return real && !std::isnan(*real) ? *real : 0;
}

} // namespace

Extension Extension::create(std::string_view id) {
    Extension extension;
    // An id that the device doesn't list leaves the context null, which the other methods take as
    // "no extension".
    if (const auto maker = device().extensions.find(id); maker != device().extensions.end())
        extension.context_ = maker->second();
    return extension;
}

Handle Extension::listen(Owner& owner, std::function<void(const StatusEvent&)> listener) const {
    return context_ ? context_->onStatus.add(owner, std::move(listener)) : Handle();
}

// Copies keep their pointer to the same context, which is now disposed, so they still test as
// true.
void Extension::dispose() {
    if (context_) context_->dispose();
    context_.reset();
}

bool asTruth(const NativeValue& answer) {
    // Any text that isn't empty counts as true, even "0" or "false".
    return numberOf(answer) != 0 || asText(answer);
}

OptionalText asText(const NativeValue& answer) {
    const auto* text = std::get_if<std::string>(&answer);
    return text && !text->empty() ? OptionalText(*text) : std::nullopt;
}

// A native answer of 0 also becomes -1, so the caller can't tell it from no answer.
double asReal(const NativeValue& answer) {
    const double number = numberOf(answer);
    return number != 0 ? number : -1;
}

int asInt(const NativeValue& answer) {
    using Limits = std::numeric_limits<int>;
    // Clamping comes before the cast, which would be undefined out of range: 3e9 gives 2147483647,
    // and 2.9 is cut to 2.
    return static_cast<int>(std::clamp<double>(numberOf(answer), Limits::min(), Limits::max()));
}

// Nothing is escaped, so a text must not contain ";" itself: splitList would cut it there.
std::string joinList(const std::vector<std::string>& texts) {
    return fmt::to_string(fmt::join(texts, ";"));
}

std::vector<std::string> splitList(std::string_view joined) {
    std::vector<std::string> texts;
    // The <= lets a closing separator yield a last empty text: "a;" gives "a" and "", while an
    // empty input gives no texts at all. After the last piece, start is one past the size and the
    // loop ends.
    for (std::size_t start = 0; !joined.empty() && start <= joined.size();) {
        const std::size_t end = std::min(joined.find(';', start), joined.size());
        texts.emplace_back(joined.substr(start, end - start));
        start = end + 1;
    }
    return texts;
}

} // namespace quimbo
