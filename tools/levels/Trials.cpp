/*
 * Plays trials in parallel, in one forked process for each core. playAll copies the trials into
 * shared memory, and the workers draw indexes from a shared counter and write each outcome into
 * its own slot. The parent just waits, shows progress and copies the results back in their old
 * order.
 */
#include "levels/Trials.h"

#include "drive/Autoplay.h"
#include "drive/Driver.h"
#include "engine/Errors.h"
#include "engine/Runtime.h"
#include "screens/result/LevelResult.h"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <span>
#include <thread>

namespace quimbo {
namespace {

/// A list that forked processes share. The game's state is per process, so threads won't do.
template <class T>
class Shared : public std::span<T> {
public:
    // The memory comes zeroed from the system, and neither constructors nor destructors of T run.
    // T must be able to live with that, as plain data can.
    explicit Shared(std::size_t count) : std::span<T>(map(count), count) {}
    // A copy would unmap the same memory a second time.
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;
    ~Shared() { ::munmap(this->data(), this->size_bytes()); }

private:
    static T* map(std::size_t count) {
        void* memory =
            ::mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) throw FatalError("there is no memory for that many plays");
        return static_cast<T*>(memory);
    }
};

int work(std::span<Trial> trials, std::atomic<std::size_t>& next, const std::filesystem::path& bundle) {
    std::size_t index = 0;
    try {
        Driver game({.game = {.bundle = bundle, .device = DeviceKind::None}, .fps = 4});
        game.log().recording = false;
        game.wait(2);
        // next++ is atomic, so no two workers get the same trial. The index is declared outside
        // the try block so that the message can name the trial that failed.
        while ((index = next++) < trials.size())
            play(game, trials[index]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "\nlevel {}, seed {}: {}\n", trials[index].level + 1, trials[index].seed,
                   error.what());
        return 1;
    }
}

} // namespace

void play(Driver& game, Trial& trial) {
    // The rules and the bot get different seeds, both derived from the trial's, so a trial can be
    // repeated from its seed.
    rulesRandom() = Random(trial.seed);
    game.level(trial.level);
    Bot bot(trial.skill, ~trial.seed);
    const PlayNotes notes = playLevel(game, bot);
    const LevelResult result = LevelResult::ofRunningLevel();
    trial.score = result.score;
    // A play may complete its objective and still have 0 stars, so completed is taken from the
    // notes and not from the stars.
    trial.stars = result.won() ? result.howStars() : 0;
    trial.completed = notes.limitLeft.has_value();
    trial.limitLeft = notes.limitLeft.value_or(0);
    trial.sawNoMovesNotice = notes.sawNoMovesNotice;
}

void playAll(std::vector<Trial>& trials, const std::filesystem::path& bundle) {
    const Shared<Trial> shared(trials.size());
    // The counter has to be in shared memory: an ordinary variable would be copied by fork, and
    // each worker would play all trials.
    const Shared<std::atomic<std::size_t>> counter(1);
    std::atomic<std::size_t>& next = *std::construct_at(counter.data(), 0);
    std::ranges::copy(trials, shared.begin());

    unsigned working = 0;
    // hardware_concurrency may return 0 when the number is unknown.
    for (unsigned core = 0; core < std::max(1U, std::thread::hardware_concurrency()); ++core) {
        const pid_t child = ::fork();
        // _exit skips the destructors and the flushing of buffers that the child inherited from
        // the parent.
        if (child == 0) ::_exit(work(shared, next, bundle));
        // A failed fork isn't counted. The remaining workers take over its share, and only having
        // none at all is a failure.
        working += unsigned(child > 0);
    }
    bool failed = working == 0;
    while (working > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        // Collects all children that have ended since the last look, without blocking. A status
        // other than 0 also covers a child killed by a signal.
        for (int status = 0; working > 0 && ::waitpid(-1, &status, WNOHANG) > 0; --working)
            failed = failed || status != 0;
        // Each worker draws one index past the end before it stops, so the counter can exceed the
        // number of trials.
        fmt::print(stderr, "\r{} of {} plays", std::min(next.load(), trials.size()), trials.size());
    }
    fmt::print(stderr, "\n");
    if (failed) throw FatalError("a play failed");
    std::ranges::copy(shared, trials.begin());
}

} // namespace quimbo
