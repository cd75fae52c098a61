#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace quimbo {

/// The bytes of a regular file, at most `limit` of them; nothing when it can't be read, and then, when
/// asked, why: a folder, a pipe or what the system said.
std::optional<std::string> readFile(const std::filesystem::path& path, std::size_t limit = 64 << 20,
                                    std::string* whyNot = nullptr);

struct FileEnds {
    std::string head;
    std::string tail;
    std::size_t size = 0;
};

/// The first and the last bytes of a regular file, which overlap when it is short; nothing when it
/// can't be read. What lies between is never read.
std::optional<FileEnds> readFileEnds(const std::filesystem::path& path, std::size_t headBytes,
                                     std::size_t tailBytes, std::string* whyNot = nullptr);

/// Replaces a file so that a crash at any moment leaves it whole, old or new. Makes its folder. Whatever
/// stands at the temporary name NAME.tmp is removed first, and a folder there refuses the write, so the
/// bytes always go to a new file of our own.
std::error_code replaceFile(const std::filesystem::path& path, std::string_view bytes);

/// An open file or folder, closed with this object.
class FileDescriptor {
public:
    FileDescriptor(const std::filesystem::path& path, int flags);
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    explicit operator bool() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

} // namespace quimbo
