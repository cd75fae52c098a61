/*
 * Records web addresses and hands them to xdg-open, if there is a launcher; others are only
 * traced.
 */
#include "device/local/LocalUrlOpener.h"

#include "engine/Trace.h"

#include <nlohmann/json.hpp>

namespace quimbo {

void LocalUrlOpener::open(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        return trace("not a web address: {}", url);
    record("open", nlohmann::json::array({url}));
    if (launch_) launch_({"xdg-open", url});
}

} // namespace quimbo
