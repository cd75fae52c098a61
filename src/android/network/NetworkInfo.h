#pragma once

#include "device/Extension.h"

namespace quimbo {

class NetworkInfo {
public:
    explicit NetworkInfo(Extension context) : context_(std::move(context)) {}

    bool isAvailable() const { return ask("networkAvailable"); }
    bool isConnected() const { return ask("networkConnected"); }
    bool isConnectedOrConnecting() const { return ask("networkConnectedOrConnecting"); }
    bool isFailover() const { return ask("networkFailover"); }
    bool isRoaming() const { return ask("networkRoaming"); }

private:
    bool ask(std::string_view question) const { return asTruth(context_.call(question)); }

    Extension context_;
};

} // namespace quimbo
