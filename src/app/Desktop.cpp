/*
 * Works out the default language and the folder of the player's files from environment variables,
 * treating an unset variable like an empty one.
 */
#include "app/Desktop.h"

#include <cstdlib>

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
        // "pl_PL.UTF-8" gives "pl"; a value with none of the three separators is kept whole, as
        // find_first_of then returns npos.
        const std::string code = locale.substr(0, locale.find_first_of("_.@"));
        if (!locale.empty()) return code == "C" || code == "POSIX" ? "xu" : code;
    }
    return "xu";
}

std::filesystem::path userStorageFolder() {
    const std::filesystem::path dataHome = variable("XDG_DATA_HOME");
    if (dataHome.is_absolute()) return dataHome / "quimbo";
    return std::filesystem::path(variable("HOME")) / ".local/share/quimbo";
}

} // namespace quimbo
