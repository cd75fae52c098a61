#pragma once

#include <memory>

namespace quimbo {

template <auto destroy>
struct SdlDeleter {
    template <class T>
    void operator()(T* object) const {
        destroy(object);
    }
};

/// Owns one of SDL's objects: `SdlPointer<SDL_Surface, SDL_FreeSurface>`.
template <class T, auto destroy>
using SdlPointer = std::unique_ptr<T, SdlDeleter<destroy>>;

} // namespace quimbo
