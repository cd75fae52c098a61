#include "engine/Owner.h"

namespace quimbo {

bool Handle::active() const {
    const auto tie = tie_.lock();
    return tie && tie->active();
}

void Handle::cancel() {
    if (const auto tie = tie_.lock()) tie->cancel();
    tie_.reset();
}

Handle Owner::hold(const std::shared_ptr<Tie>& tie) {
    // Tidying only when the list would grow keeps the cost per tie constant.
    if (ties_.size() == ties_.capacity())
        std::erase_if(ties_, [](const auto& weak) { return !Handle(weak).active(); });
    ties_.push_back(tie);
    return Handle(tie);
}

void Owner::cancelAll() {
    for (const auto& weak : ties_)
        Handle(weak).cancel();
    ties_.clear();
}

} // namespace quimbo
