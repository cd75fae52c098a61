#pragma once

#include "device/Device.h"
#include "device/local/Host.h"

namespace quimbo {

/// The stand-ins for the services of the phone that the platform's manufacturer text names.
Device makeLocalDevice(const Host& host);

} // namespace quimbo
