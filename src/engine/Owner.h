#pragma once

#include <array>
#include <memory>
#include <vector>

namespace quimbo {

/// Something that ends with its owner: a listener, a tween, a delayed call or a reference.
class Tie {
public:
    enum class Kind { Listener, Tween, Call, Reference };

    explicit Tie(Kind kind) : kind_(kind) { ++count(kind); }
    Tie(const Tie&) = delete;
    Tie& operator=(const Tie&) = delete;
    virtual ~Tie() { cancel(); }

    Kind kind() const { return kind_; }
    bool active() const { return active_; }

    void cancel() {
        if (active_) --count(kind_);
        active_ = false;
    }

    /// How many of a kind are waiting; leak checks read it.
    static int activeCount(Kind kind) { return count(kind); }

private:
    static int& count(Kind kind) { return counts_[static_cast<std::size_t>(kind)]; }

    static inline std::array<int, 4> counts_{};
    Kind kind_;
    bool active_ = true;
};

/// A way to cancel one tie early. Dropping the handle changes nothing.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Tie> tie) : tie_(std::move(tie)) {}

    bool active() const;
    void cancel();

private:
    std::weak_ptr<Tie> tie_;
};

/// Every listener, tween and delayed call names an owner and dies with it, so a callback may capture
/// its owner's `this` without a second thought. Display objects are owners; anything else holds one.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() { cancelAll(); }

    Handle hold(const std::shared_ptr<Tie>& tie);
    void cancelAll();

    template <class Visitor>
    void forEachTie(Tie::Kind kind, Visitor visit) {
        for (const auto& weak : ties_)
            if (const auto tie = weak.lock(); tie && tie->active() && tie->kind() == kind) visit(*tie);
    }

private:
    std::vector<std::weak_ptr<Tie>> ties_;
};

} // namespace quimbo
