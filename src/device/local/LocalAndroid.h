#pragma once

#include "device/local/LocalDialogs.h"
#include "device/local/NotificationTray.h"

namespace quimbo {

/// The native half of the Android extension.
class LocalAndroid : public LocalExtension {
public:
    explicit LocalAndroid(Host::Launcher launch);

    void dispose() override;

private:
    NativeValue handle(const NativeCall& call) override;

    NotificationTray tray_;
    LocalDialogs dialogs_;
};

} // namespace quimbo
