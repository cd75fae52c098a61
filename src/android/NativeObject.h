#pragma once

#include "android/utils/Base64.h"
#include "device/Extension.h"
#include "engine/PerRun.h"

namespace quimbo {

/// Something on the native side of the Android extension, named by an id that comes first in every call.
class NativeObject {
public:
    /// Takes the next id of its class's counter and has the native side create it.
    NativeObject(RunValue<unsigned>& counter, std::string_view creatingCall);

    unsigned id() const { return id_; }

    template <class... Arguments>
    void send(std::string_view call, const Arguments&... arguments) const {
        context_.call(call, id_, arguments...);
    }

    /// Encodes the picture only when somebody is there to take it.
    void sendPicture(std::string_view call, const Bitmap& picture) const;

    /// `index` is there when the reply names an item of a list.
    using ReplyListener = std::function<void(const std::string& code, std::optional<int> index)>;

    /// Hears the well-formed replies that carry this object's id.
    Handle listen(Owner& owner, ReplyListener listener) const;

private:
    unsigned id_;
    Extension context_;
};

} // namespace quimbo
