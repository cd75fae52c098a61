#pragma once

#include "engine/Files.h"
#include "engine/JsonView.h"

#include <map>
#include <set>

namespace quimbo {

/// The folder of the player's files, locked against a second copy of the program.
///
/// Changes are held back in memory until `commit`, so that a start that ends at a bad bundle file
/// leaves the folder as it was. From then on every write reaches the disk before it returns.
class Storage {
public:
    /// Throws FatalError when another copy uses the folder.
    explicit Storage(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return folder_; }

    /// Hands the file to `read` and answers true. False when there is none, or when it is not JSON or
    /// `read` throws BadData; such a file is moved aside as NAME.corrupt.
    bool readJson(const std::string& name, const JsonReader& read);

    /// A failure leaves the old file whole and is reported on standard error.
    void writeJson(const std::string& name, const nlohmann::json& value);

    void commit();

private:
    bool setAside(const std::string& name);
    void flush();

    std::filesystem::path folder_;
    FileDescriptor lock_;
    bool committed_ = false;
    std::set<std::string> damaged_;
    std::map<std::string, std::string> unwritten_;
};

} // namespace quimbo
