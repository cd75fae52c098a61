/*
 * Runs a program without a shell and collects its stdout and stderr as one text. The child writes
 * into a pipe, which the parent reads to its end before it waits for the exit status. The other
 * way round, a child with much to print would block on the full pipe and never exit. A failed
 * start, a non-zero exit and a death by signal all become a BakeError.
 */
#include "bake/Process.h"

#include "bake/BakeError.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

namespace quimbo::bake {
namespace {

// The pointers lead into texts, which must not change while they are in use. The null at the end
// marks where the list stops for posix_spawnp.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

void inheritEnvironment(std::vector<std::string>& environment) {
    for (char** entry = environ; *entry; ++entry) {
        const std::string inherited = *entry;
        // The '=' is part of the name, so that the command's own HOME=/x hides an inherited
        // HOME=/y but not HOMEPAGE=z.
        const std::string name = inherited.substr(0, inherited.find('=') + 1);
        if (std::ranges::none_of(environment,
                                 [&](const std::string& own) { return own.starts_with(name); })) {
            environment.push_back(inherited);
        }
    }
}

/// Starts the command with both of its outputs going to `sink`. Gives an errno value.
int spawn(Command& command, int sink, pid_t& child) {
    inheritEnvironment(command.environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A program that reads its input finds the end at once instead of waiting on the terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, sink, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, sink, STDERR_FILENO);
    if (!command.folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, command.folder.c_str());
    const int error = posix_spawnp(&child, command.words.front().c_str(), &actions, nullptr,
                                   pointersTo(command.words).data(), pointersTo(command.environment).data());
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

std::string drain(int source) {
    std::string text;
    std::array<char, 4096> buffer{};
    for (ssize_t count = 0; (count = read(source, buffer.data(), buffer.size())) > 0;) {
        text.append(buffer.data(), std::size_t(count));
    }
    return text;
}

} // namespace

std::string run(Command command) {
    std::array<int, 2> ends{};
    // Close-on-exec keeps the pipe out of children that other threads start meanwhile; their copy
    // of the write end would delay the end of the text. The copies that dup2 makes in the child
    // lose the flag.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    pid_t child = 0;
    const int error = spawn(command, ends[1], child);
    // read reports the end only when no write end is open any more, the parent's own included.
    close(ends[1]);
    std::string printed = drain(ends[0]);
    close(ends[0]);

    const std::string& program = command.words.front();
    if (error != 0) throw BakeError("cannot run {}: {}", program, std::generic_category().message(error));
    int status = 0;
    if (waitpid(child, &status, 0) != child || status != 0)
        throw BakeError("{} failed: {}", program, printed);
    return printed;
}

} // namespace quimbo::bake
