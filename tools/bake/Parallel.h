#pragma once

#include <functional>
#include <vector>

namespace quimbo::bake {

using Jobs = std::vector<std::function<void()>>;

/// Starts the jobs in their order on up to `threads` threads. After a failure no more are started, and it
/// is thrown once the running ones have ended.
void runInParallel(const Jobs& jobs, unsigned threads);

} // namespace quimbo::bake
