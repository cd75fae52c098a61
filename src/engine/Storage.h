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
///
/// Every file is kept twice: each replacement of NAME is followed by the same bytes in NAME.bak, and a
/// start that finds the copy behind, after a crash between the two, brings it up to date. So either one
/// holds everything. A file that can't be understood is never written over before it is kept as
/// NAME.corrupt; its copy is read in its place and then put back by one rename, so that a crash finds
/// either of the two there, and a line on standard error says so. A file that is there but can't be read
/// is no damage: reading it throws UnreadableFile, and it is neither set aside nor written over.
class Storage {
public:
    /// Throws FatalError when another copy uses the folder.
    explicit Storage(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return folder_; }

    /// Hands the file to `read` and answers true. When it is not JSON or `read` throws BadData, the
    /// file is set aside and its copy is handed over instead; a damaged copy is set aside as well.
    /// False when neither is there or can be understood. Throws UnreadableFile.
    bool readJson(const std::string& name, const JsonReader& read);

    /// The file as it stands has a value that its reader can't use, and takes it from the copy or goes
    /// on without it. The file is kept as NAME.corrupt at once, or at the commit, and the first complaint
    /// of each file is told; it is not taken as the good copy.
    void doubt(const std::string& name, std::string_view complaint);

    /// Hands the last good copy of the file to `read` and changes nothing. False when there is none, or
    /// it is not JSON or `read` throws BadData. Throws UnreadableFile.
    bool readLastGoodCopy(const std::string& name, const JsonReader& read) const;

    /// A failure leaves the old file whole and is reported on standard error. True when the value is on
    /// disk, or held for the commit.
    bool writeJson(const std::string& name, const nlohmann::json& value);

    /// The last value written for that file is on disk, or held for the commit.
    bool isStored(const std::string& name) const;

    void commit();

private:
    /// The file's text and what `read` had against it, if anything.
    struct Reading {
        std::string text;
        std::optional<std::string> complaint;
    };

    /// What is to be kept as NAME.corrupt, and the line that tells of it.
    struct Aside {
        std::string text;
        std::string line;
    };

    std::optional<std::string> bytesOf(const std::string& name) const;
    std::optional<Reading> readStored(const std::string& name, const JsonReader& read) const;
    bool readCopy(const std::string& name, const JsonReader& read);
    void writeCopy(const std::string& name, const std::string& text);
    std::error_code makeRoomAside(const std::string& name) const;
    bool keepAside(const std::string& name, const Aside& aside);
    bool replace(const std::string& name, const std::string& text);
    bool flush();

    std::filesystem::path folder_;
    FileDescriptor lock_;
    bool committed_ = false;
    std::map<std::string, Aside> damaged_;    ///< To be kept aside now, and not written over until they are.
    std::map<std::string, Aside> doubted_;    ///< To be kept aside before they are written over.
    std::map<std::string, std::string> good_; ///< What the files hold, where that was understood.
    std::map<std::string, std::optional<std::string>> copies_; ///< What their copies hold, where known.
    std::map<std::string, std::string> unwritten_;
    std::set<std::string> failed_; ///< Whose last write didn't reach the disk.
};

} // namespace quimbo
