/*
 * Reports a connection state that is set by hand, first a moment after the start and then at each
 * change.
 */
#include "device/local/LocalNetwork.h"

#include "engine/Scheduler.h"

#include <utility>

namespace quimbo {
namespace {

constexpr double firstReportSeconds = 0.2; // About what a real probe takes.

} // namespace

void LocalNetwork::start(const std::string& /*probeAddress*/) {
    if (std::exchange(started_, true)) return;
    firstReport_ = delayedCall(owner_, firstReportSeconds, [this] { onStatus.dispatch(connected_); });
}

void LocalNetwork::setConnected(bool connected) {
    const bool changed = std::exchange(connected_, connected) != connected;
    // While the first report is pending, a change needs none of its own: that report reads
    // connected_ when it fires.
    if (changed && started_ && !firstReport_.active())
        delayedCall(owner_, 0, [this, connected] { onStatus.dispatch(connected); });
}

} // namespace quimbo
