/*
 * Checks again and again whether a web address answers, and dispatches onStatus when the finding
 * changes. probe() starts a worker thread and a check on each frame; the worker reports back only
 * through the atomic answer_, and collect() picks that up on the frame side, then plans the next
 * probe. The signal is therefore never dispatched from the worker.
 */
#include "device/local/HttpProbe.h"

#include "engine/Runtime.h"
#include "engine/Scheduler.h"

#include <curl/curl.h>

#include <utility>

namespace quimbo {
namespace {

/// Goes through curl's multi interface because that can be left at once when the game exits.
bool answers(const std::string& address, std::chrono::milliseconds timeOut, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
    if (!multi || !request) return false;
    curl_easy_setopt(request.get(), CURLOPT_URL, address.c_str());
    curl_easy_setopt(request.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    // Asks for the headers alone, without a body.
    curl_easy_setopt(request.get(), CURLOPT_NOBODY, 1L);
    curl_easy_setopt(request.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request.get(), CURLOPT_TIMEOUT_MS, long(timeOut.count()));

    // Ends a wait in curl_multi_poll from the stopping thread. Being declared after multi, it is
    // destroyed first, so it can't wake a handle that is already gone.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), request.get());
    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested())
        curl_multi_poll(multi.get(), nullptr, 0, int(timeOut.count()), nullptr);

    // Stays 0 when no response came, which counts as a failure. Redirects aren't followed, so a
    // 301 is itself an answer, while a 404 is not.
    long status = 0;
    curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(multi.get(), request.get());
    return status >= 200 && status < 400;
}

} // namespace

HttpProbe::HttpProbe(std::chrono::milliseconds timeOut) : timeOut_(timeOut) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpProbe::~HttpProbe() {
    worker_ = {}; // Stops and joins it while curl is still there.
    curl_global_cleanup();
}

void HttpProbe::start(const std::string& probeAddress) {
    if (!address_.empty()) return;
    address_ = probeAddress;
    probe();
}

void HttpProbe::probe() {
    // Must come before the thread starts, or it could overwrite a quick answer.
    answer_ = Answer::Awaited;
    worker_ = std::jthread([this, address = address_](const std::stop_token& stop) {
        answer_ = answers(address, timeOut_, stop) ? Answer::Came : Answer::Failed;
    });
    onFrame(owner_, [this] { collect(); });
}

void HttpProbe::collect() {
    if (answer_ == Answer::Awaited) return;
    // Ends the check on each frame. It has to precede delayedCall, which uses the same owner and
    // would be cancelled too.
    owner_.cancelAll();
    delayedCall(owner_, pauseSeconds, [this] { probe(); });
    const bool reached = answer_ == Answer::Came;
    // Before the first probe finding_ is empty, which equals neither true nor false, so the first
    // result is dispatched even when it is a failure.
    if (std::exchange(finding_, reached) != reached) onStatus.dispatch(reached);
}

} // namespace quimbo
