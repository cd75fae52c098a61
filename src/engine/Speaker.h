#pragma once

#include <filesystem>

namespace quimbo {

/// The platform's sound output. This base class is the silent one.
class Speaker {
public:
    virtual ~Speaker() = default;

    virtual void playEffect(int /*id*/, const std::filesystem::path& /*file*/, int /*repeats*/,
                            double /*volume*/) {}
    virtual void stopEffect(int /*id*/) {}

    /// Streams a track round and round. Asking for the one that already plays doesn't interrupt it.
    virtual void loopMusic(const std::filesystem::path& /*file*/, double /*volume*/) {}
    virtual void stopMusic() {}
};

} // namespace quimbo
