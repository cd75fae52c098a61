#pragma once

#include "engine/Owner.h"

#include <algorithm>
#include <functional>

namespace quimbo {

/// A typed event. Listeners run in the order in which they were added. While a dispatch runs, any
/// listener may be removed (it is skipped) or added (it waits for the next), and the signal may die.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { removeAll(); }

    Handle add(Owner& owner, Listener listener) { return attach(owner, std::move(listener), false); }
    Handle addOnce(Owner& owner, Listener listener) { return attach(owner, std::move(listener), true); }

    bool has(const Owner& owner) const {
        return std::ranges::any_of(slots_,
                                   [&](auto& slot) { return slot->active() && slot->owner == &owner; });
    }

    void remove(const Owner& owner) {
        for (const auto& slot : slots_)
            if (slot->owner == &owner) slot->cancel();
    }

    void removeAll() {
        for (const auto& slot : slots_)
            slot->cancel();
        slots_.clear();
    }

    void dispatch(Args... args) {
        const auto listening = slots_;
        for (const auto& slot : listening) {
            if (!slot->active()) continue;
            if (slot->once) slot->cancel();
            slot->listener(args...);
        }
    }

private:
    struct Slot : Tie {
        Slot(const Owner& by, Listener call, bool onlyOnce)
            : Tie(Kind::Listener), owner(&by), listener(std::move(call)), once(onlyOnce) {}

        const Owner* owner;
        Listener listener;
        bool once;
    };

    Handle attach(Owner& owner, Listener listener, bool once) {
        std::erase_if(slots_, [](const auto& slot) { return !slot->active(); });
        return owner.hold(slots_.emplace_back(std::make_shared<Slot>(owner, std::move(listener), once)));
    }

    std::vector<std::shared_ptr<Slot>> slots_;
};

} // namespace quimbo
