#include "android/NativeObject.h"

#include "android/AndroidDevice.h"

#include <charconv>

namespace quimbo {
namespace {

std::optional<int> parseIndex(std::string_view text) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number);
    return parsed.ec == std::errc() && parsed.ptr == end && number >= 0 ? std::optional(number)
                                                                        : std::nullopt;
}

} // namespace

NativeObject::NativeObject(RunValue<unsigned>& counter, std::string_view creatingCall)
    : id_(counter), context_(AndroidDevice::context()) {
    counter = id_ + 1;
    send(creatingCall);
}

void NativeObject::sendPicture(std::string_view call, const Bitmap& picture) const {
    if (context_) send(call, pictureText(picture));
}

Handle NativeObject::listen(Owner& owner, ReplyListener listener) const {
    return context_.listen(owner, [id = int(id_), listener = std::move(listener)](const StatusEvent& reply) {
        const std::vector<std::string> fields = splitList(reply.level);
        if (fields.empty() || fields.size() > 2 || parseIndex(fields[0]) != id) return;
        const std::optional<int> index = fields.size() == 2 ? parseIndex(fields[1]) : std::nullopt;
        if (fields.size() == 1 || index) listener(reply.code, index);
    });
}

} // namespace quimbo
