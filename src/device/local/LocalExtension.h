#pragma once

#include "device/Extension.h"
#include "device/local/StandIn.h"

namespace quimbo {

/// One call as the native side reads it. A missing argument, or one of another type, reads as empty or 0.
struct NativeCall {
    std::string_view name;
    const NativeArguments& arguments;

    NativeValue at(std::size_t index) const {
        return index < arguments.size() ? arguments[index] : NativeValue();
    }
    std::string text(std::size_t index) const { return asText(at(index)).value_or(""); }
    int whole(std::size_t index) const { return asInt(at(index)); }
    bool truth(std::size_t index) const { return asTruth(at(index)); }
};

/// The base of the stand-ins for the native halves of our own extensions.
class LocalExtension : public ExtensionContext, protected StandIn {
public:
    NativeValue call(std::string_view name, const NativeArguments& arguments) final;
    void dispose() override { disposed_ = true; }

protected:
    using StandIn::StandIn;

    virtual NativeValue handle(const NativeCall& call) = 0;

    /// For use in an answer that is already late; `reply` is for the rest.
    void replyNow(const StatusEvent& event);
    void reply(StatusEvent event);

private:
    bool disposed_ = false;
};

} // namespace quimbo
