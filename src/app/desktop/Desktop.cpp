/*
 * Answers what the game needs from the desktop: the locale's language, the folder of the player's
 * files, and a way to start other programs.
 */
#include "app/desktop/Desktop.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

namespace quimbo {
namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

std::string localeLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = variable(name);
        const std::string code = locale.substr(0, locale.find_first_of("_.@"));
        // The first variable that isn't empty decides, so LC_ALL=C gives "xu" even when LANG is
        // "pl_PL.UTF-8".
        if (!locale.empty()) return code == "C" || code == "POSIX" ? "xu" : code;
    }
    return "xu";
}

std::filesystem::path userStorageFolder() {
    const std::filesystem::path dataHome = variable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over just like an unset one.
    if (dataHome.is_absolute()) return dataHome / "quimbo";
    return std::filesystem::path(variable("HOME")) / ".local/share/quimbo";
}

void launchProgram(const std::vector<std::string>& command) {
    // The argument pointers lead into this copy, so it must stay unchanged until the spawn. The
    // command needs at least one word, the program's name.
    std::vector<std::string> words = command;
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words)
        arguments.push_back(word.data());
    // posix_spawnp finds the end of the list by this null.
    arguments.push_back(nullptr);

    pid_t child = 0;
    if (::posix_spawnp(&child, arguments.front(), nullptr, nullptr, arguments.data(), environ) != 0) return;
    // A browser may run for hours, and somebody has to collect its exit status.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
}

} // namespace quimbo
