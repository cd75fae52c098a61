/*
 * Makes a folder with a unique name among the system's temporary files and deletes it, contents
 * included, with the object.
 */
#include "drive/TemporaryFolder.h"

#include "engine/Errors.h"

#include <cstdlib>

namespace quimbo {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "quimbo-XXXXXX";
    // mkdtemp writes the final name over the X's in place.
    if (!::mkdtemp(name.data())) throw FatalError("can't make the folder " + name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps the destructor from throwing.
    std::error_code ignored;
    remove_all(path_, ignored);
}

} // namespace quimbo
