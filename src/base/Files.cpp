/*
 * Reads, writes, lists and checks files. The writers put the content into a PendingFile, under a
 * name with an added ending, and then commit it to the real name; they differ in how they reach
 * the folder. WriteFileWithin picks between a plain path and the route through FolderBelow, which
 * refuses links. Readers and queries report failure by an empty result or false instead of
 * throwing.
 */
#include "base/Files.h"

#include "base/Error.h"
#include "base/PendingFile.h"
#include "base/ScopeExit.h"
#include "base/Text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace vantor {

std::optional<Bytes> ReadFile(const std::string& path) {
    // The system would read the file that the part before a NUL names.
    if (path.find('\0') != std::string::npos)
        return std::nullopt;
    // O_NONBLOCK keeps a named pipe from hanging the open; regular files ignore it.
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0)
        return std::nullopt;
    const ScopeExit closeFile([&] { ::close(file); });

    struct stat status {};
    // Asks the open descriptor, not the path, so that the file checked is the file read.
    if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    Bytes content(static_cast<std::size_t>(status.st_size));
    // A read may return less than was asked for, hence the loop. Bytes added after fstat are not
    // read.
    for (std::size_t filled = 0; filled < content.size();) {
        const ssize_t count = ::read(file, content.data() + filled, content.size() - filled);
        if (count < 0 && errno != EINTR)
            return std::nullopt;
        // The file has shrunk since fstat. Cutting the content to what was read also ends the
        // loop: with 4 of 10 bytes read, size and filled are both 4.
        if (count == 0)
            content.resize(filled);
        // An interrupted read returns -1; it counts as 0 here and is tried again.
        filled += std::max<ssize_t>(count, 0);
    }
    return content;
}

void WriteFile(const std::string& path, ByteView content) {
    // An ending that no real file has: an archive may well hold both "a" and "a.tmp".
    PendingFile file(path + ".~pending");
    file.Append(content);
    file.Commit(path);
}

void WriteFileInExistingFolder(const std::string& path, ByteView content) {
    std::error_code ignored;
    // Made absolute first, since a bare "a.txt" has no parent path to test. Any failure counts as
    // a missing folder.
    if (!std::filesystem::is_directory(std::filesystem::absolute(path, ignored).parent_path(), ignored))
        throw Error("cannot write {}: its folder does not exist", path);
    WriteFile(path, content);
}

void WriteFileBelow(const std::string& root, std::string_view relativePath, ByteView content,
                    FolderBelow::Missing missingFolders) {
    const std::string target = FolderBelow::CheckFileName(root, relativePath);
    // Declared before the pending file, so the folder's handle is still open when that is
    // destroyed.
    const FolderBelow folder(root, FolderBelow::Split(relativePath).first, missingFolders);
    const std::string shown = fmt::format("{}/{}", root, relativePath);
    PendingFile pending(folder, target + ".~pending", shown);
    pending.Append(content);
    pending.CommitIn(folder, target, shown);
}

void WriteFileWithin(const std::string& root, const std::string& path, ByteView content) {
    // The closing slash keeps a root of "/data" from matching "/database/x".
    const std::string folder = root.ends_with('/') ? root : root + "/";
    if (!root.empty() && path.starts_with(folder)) {
        // A doubled slash after the root still names a place below it.
        std::string_view relativePath = std::string_view(path).substr(folder.size());
        // "/data//a/b" becomes "a/b". If only slashes are left, the search gives npos and the
        // minimum leaves an empty path, which WriteFileBelow refuses.
        relativePath.remove_prefix(std::min(relativePath.find_first_not_of('/'), relativePath.size()));
        WriteFileBelow(root, relativePath, content);
    } else {
        WriteFile(path, content);
    }
}

bool FileExists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

bool IsLinkOrSharedFile(const std::string& path) {
    struct stat status {};
    // lstat looks at the link itself. The link count matters only for regular files, as folders
    // commonly have more than one.
    return ::lstat(path.c_str(), &status) == 0 &&
           (S_ISLNK(status.st_mode) || (S_ISREG(status.st_mode) && status.st_nlink > 1));
}

std::vector<std::string> ListFiles(const std::string& folder, Depth depth) {
    std::vector<std::string> files;
    std::error_code failure;
    std::filesystem::recursive_directory_iterator at(folder, failure);
    for (; !failure && at != end(at); at.increment(failure)) {
        // Needed for every entry, because advancing the iterator turns recursion on again.
        if (depth == Depth::TopOnly)
            at.disable_recursion_pending();
        if (FileExists(at->path()))
            files.push_back(at->path().lexically_relative(folder));
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

bool IsContainedPath(std::string_view relativePath) {
    const std::string path = ReplaceAll(relativePath, "\\", "/");
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string::npos)
        return false;
    // Whole steps are compared, so "a..b" passes while "a\..\b" does not.
    const std::vector<std::string_view> steps = Split(path, '/');
    return std::find(steps.begin(), steps.end(), "..") == steps.end();
}

} // namespace vantor
