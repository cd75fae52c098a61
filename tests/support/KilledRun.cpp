/*
 * Runs the driver program under strace, once to list its renames and then to kill it at a chosen
 * one. Both go through `run()`, which builds a shell command from the options, pipes the commands
 * in and returns the wait status. A test can take the length of `replacements()` as the range for
 * `killAt()`, provided that the files are in the same state before each run.
 */
#include "support/KilledRun.h"

#include "drive/TemporaryFolder.h"

#include <fmt/core.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <regex>
#include <stdexcept>

namespace quimbo {
namespace {

// The system calls that can rename a file; which one is used depends on the C library and the
// machine.
constexpr const char* renames = "rename,renameat,renameat2";

std::string quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

} // namespace

std::vector<std::string> KilledRun::replacements() const {
    const TemporaryFolder folder;
    const auto log = folder.path() / "renames";
    // A list from a run that failed would be too short, so it is refused.
    if (const int status = run(fmt::format("-e trace={} -o {}", renames, quoted(log))); status != 0)
        throw std::runtime_error(fmt::format("the driver ended with status {}", status));
    std::vector<std::string> names;
    std::ifstream lines(log);
    const std::regex renamed(R"re(rename\w*\(.*/([^"/]+)"\) = 0)re");
    std::smatch match;
    for (std::string line; std::getline(lines, line);)
        if (std::regex_search(line, match, renamed)) names.push_back(match[1]);
    return names;
}

void KilledRun::killAt(int rename) const {
    // A status of 9 from the signal itself or an exit code of 137, which is 128 + 9, counts as
    // killed. A run with fewer renames ends by itself and therefore throws.
    const int status = run(
        fmt::format("-o /dev/null -e trace={} -e inject={}:signal=KILL:when={}", renames, renames, rename));
    // strace ends as its tracee did, and the shell tells a death by signal as 128 and its number.
    if (!(WIFSIGNALED(status) ? WTERMSIG(status) == SIGKILL : WEXITSTATUS(status) == 128 + SIGKILL))
        throw std::runtime_error(
            fmt::format("the driver was not killed at rename {}: status {}", rename, status));
}

int KilledRun::run(const std::string& tracing) const {
    // The sanitizers' leak check can't work under a tracer.
    std::string line =
        fmt::format("ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0 strace -f -qq {} {} --storage {} "
                    "--bundle {} --seed {}",
                    tracing, quoted(QUIMBO_DRIVE), quoted(options_.game.storage),
                    quoted(options_.game.bundle), options_.seed);
    // The clock is passed in whole seconds since 1970; without one the driver gets no `--now`.
    if (options_.now)
        line += fmt::format(
            " --now {}", std::chrono::floor<std::chrono::seconds>(*options_.now).time_since_epoch().count());
    // A driver killed before it has read everything must not take the test with it.
    const auto usual = std::signal(SIGPIPE, SIG_IGN);
    FILE* driver = ::popen((line + " >/dev/null 2>&1").c_str(), "w");
    if (driver == nullptr) throw std::runtime_error("the driver can't be started");
    std::fwrite(commands_.data(), 1, commands_.size(), driver);
    // Closing the pipe ends the driver's input, then waits for it, so its files are settled when
    // this returns.
    const int status = ::pclose(driver);
    std::signal(SIGPIPE, usual);
    return status;
}

bool KilledRun::isPossible() {
    return std::system("strace -V >/dev/null 2>&1") == 0;
}

} // namespace quimbo
