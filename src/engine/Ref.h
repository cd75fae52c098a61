#pragma once

#include "engine/Owner.h"

namespace quimbo {

/// A pointer to an owner that doesn't own it, and reads as null from the moment that the owner is
/// disposed of or destroyed. A screen's live instance is a `static inline Ref<Map> map`.
template <class T>
class Ref {
public:
    Ref() = default;

    Ref& operator=(T* object) {
        object_ = object;
        tie_ = object ? std::make_shared<Tie>(Tie::Kind::Reference) : nullptr;
        if (object) object->hold(tie_);
        return *this;
    }

    T* get() const { return tie_ && tie_->active() ? object_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

private:
    T* object_ = nullptr;
    std::shared_ptr<Tie> tie_;
};

} // namespace quimbo
