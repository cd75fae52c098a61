/*
 * Reads regular files, whole or by their two ends, and replaces a file by way of a synced
 * neighbour that is renamed over it. Both sides hold their handle in a FileDescriptor, so an early
 * return closes it too. Reading reports failure as an empty optional with a text, writing as an
 * error code taken from errno.
 */
#include "engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quimbo {
namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

/// A link, a pipe or an old file at the name must never be written through, nor block the write.
std::error_code writeAndSync(const std::filesystem::path& path, std::string_view bytes) {
    // Nothing at the name is the usual case and no error. Should something appear there before the
    // open below, O_EXCL makes that open fail instead of using it.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return lastError();
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (!file) return lastError();
    // One write may take fewer bytes than it was offered: of 10 bytes with 4 taken, the view keeps
    // the last 6 for the next round. An interrupted write leaves the view as it is and is tried
    // again.
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return lastError();
        if (written > 0) bytes.remove_prefix(std::size_t(written));
    }
    // The bytes must be on disk before replaceFile renames, or a crash could leave the final name
    // on a file without its content.
    return ::fsync(file.number()) == 0 ? std::error_code{} : lastError();
}

} // namespace

FileDescriptor::FileDescriptor(const std::filesystem::path& path, int flags)
    : number_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}

FileDescriptor::~FileDescriptor() {
    if (number_ >= 0) ::close(number_);
}

std::optional<FileEnds> readFileEnds(const std::filesystem::path& path, std::size_t headBytes,
                                     std::size_t tailBytes, std::string* whyNot) {
    const auto fail = [whyNot](std::string why) -> std::optional<FileEnds> {
        if (whyNot) *whyNot = std::move(why);
        return std::nullopt;
    };
    const FileDescriptor file(path, O_RDONLY | O_NONBLOCK); // A pipe in a file's place must not hang us.
    struct stat status {};
    if (!file || ::fstat(file.number(), &status) != 0) return fail(lastError().message());
    // Opening a folder for reading succeeds, so the kind has to be asked of the open descriptor,
    // which is also the very thing read below.
    if (S_ISDIR(status.st_mode)) return fail("it is a folder");
    if (!S_ISREG(status.st_mode)) return fail("it is not a regular file");
    const auto size = std::size_t(status.st_size);
    const auto readAt = [&](std::size_t offset, std::size_t count) -> std::optional<std::string> {
        std::string bytes(count, '\0');
        for (std::size_t have = 0; have < bytes.size();) {
            const ssize_t got =
                ::pread(file.number(), bytes.data() + have, bytes.size() - have, off_t(offset + have));
            // At the end of a file pread returns 0 and sets no errno, so lastError would otherwise
            // report a stale one.
            if (got == 0) errno = EIO; // It has shrunk under us.
            if (got == 0 || (got < 0 && errno != EINTR)) return std::nullopt;
            if (got > 0) have += std::size_t(got);
        }
        return bytes;
    };
    auto head = readAt(0, std::min(size, headBytes));
    // With 10 bytes and a tail of 8 it starts at 2; with 5 bytes it starts at 0 and takes them
    // all. A tail of 0 starts at the end and reads nothing.
    const std::size_t tailStart = size - std::min(size, tailBytes);
    auto tail = readAt(tailStart, size - tailStart);
    if (!head || !tail) return fail(lastError().message());
    return FileEnds{.head = std::move(*head), .tail = std::move(*tail), .size = size};
}

std::optional<std::string> readFile(const std::filesystem::path& path, std::size_t limit,
                                    std::string* whyNot) {
    // A file longer than the limit is cut there, not refused.
    auto ends = readFileEnds(path, limit, 0, whyNot);
    return ends ? std::optional(std::move(ends->head)) : std::nullopt;
}

std::error_code replaceFile(const std::filesystem::path& path, std::string_view bytes) {
    // A bare "a.json" has no parent path, so its folder is "." and its temporary name
    // "a.json.tmp", in the same folder as the target.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const std::filesystem::path temporary = path.string() + ".tmp";
    std::error_code error;
    create_directories(folder, error);
    if (!error) error = writeAndSync(temporary, bytes);
    if (!error) rename(temporary, path, error);
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    // The rename itself lasts only once the folder has reached the disk.
    if (const FileDescriptor entry(folder, O_RDONLY | O_DIRECTORY); entry) ::fsync(entry.number());
    return {};
}

} // namespace quimbo
