#pragma once

#include "device/ConnectivityMonitor.h"

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

namespace quimbo {

/// Asks a web address for its headers now and then, off the main thread. It rests in the background.
class HttpProbe : public ConnectivityMonitor {
public:
    static constexpr double pauseSeconds = 10;

    explicit HttpProbe(std::chrono::milliseconds timeOut = std::chrono::seconds(5));
    ~HttpProbe() override;

    void start(const std::string& probeAddress) override;
    bool available() const override { return finding_.value_or(false); }

private:
    enum class Answer { Awaited, Came, Failed };

    void probe();
    void collect();

    std::chrono::milliseconds timeOut_;
    std::string address_;
    std::optional<bool> finding_;
    Owner owner_;
    std::atomic<Answer> answer_ = Answer::Awaited;
    std::jthread worker_;
};

} // namespace quimbo
