#include "bake/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

namespace quimbo::bake {

void runInParallel(const Jobs& jobs, unsigned threads) {
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> failed = false;
    std::exception_ptr failure;
    const auto work = [&] {
        // A job that was drawn always runs, since a later one may be waiting for it.
        for (std::size_t job = 0; !failed && (job = next++) < jobs.size();) {
            try {
                jobs[job]();
            } catch (...) {
                if (!failed.exchange(true)) failure = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> workers;
        while (workers.size() + 1 < std::min<std::size_t>(threads, jobs.size()))
            workers.emplace_back(work);
        work();
    }
    if (failure) std::rethrow_exception(failure);
}

} // namespace quimbo::bake
