/*
 * Keeps a process-wide list of claimed paths and tells whether a given path leads to one of them.
 * Claim and IsOwn resolve paths the same way, so their results can be compared as text; IsOwn also
 * compares file identity, which finds a claimed file under another hard link.
 */
#include "base/OwnFiles.h"

#include "base/Error.h"
#include "base/FolderBelow.h"

#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <mutex>
#include <vector>

namespace vantor {
namespace {

namespace fs = std::filesystem;

// SQLite keeps its journal, write-ahead log and shared memory beside a database under these
// endings, so claiming the database covers them.
constexpr std::string_view kJournalEndings[] = {"", "-journal", "-wal", "-shm"};

// Guards gClaimed.
std::mutex gLock;
std::vector<std::string> gClaimed;

/// The path with its links resolved as far as it exists, so that two spellings of one name compare equal.
std::string Resolve(const std::string& path) {
    std::error_code ignored;
    const fs::path absolute = fs::absolute(path, ignored);
    const fs::path resolved = fs::weakly_canonical(absolute, ignored);
    // When resolving fails, the absolute path is used, tidied as text only.
    return (resolved.empty() ? absolute : resolved).lexically_normal();
}

bool IsSameFile(const struct stat& one, const std::string& other) {
    struct stat status {};
    // Device and inode together identify a file, whatever its name.
    return ::stat(other.c_str(), &status) == 0 && status.st_dev == one.st_dev && status.st_ino == one.st_ino;
}

} // namespace

void OwnFiles::Claim(const std::string& path) {
    const std::string resolved = Resolve(path);
    const std::scoped_lock lock(gLock);
    if (std::find(gClaimed.begin(), gClaimed.end(), resolved) == gClaimed.end())
        gClaimed.push_back(resolved);
}

bool OwnFiles::IsOwn(const std::string& path) {
    const std::string resolved = Resolve(path);
    struct stat status {};
    const bool exists = ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
    const std::scoped_lock lock(gLock);
    for (const std::string& own : gClaimed)
        for (const std::string_view ending : kJournalEndings)
            if (const std::string name = own + std::string(ending);
                resolved == name || (exists && IsSameFile(status, name)))
                return true;
    return false;
}

void OwnFiles::Refuse(const std::string& path) {
    if (IsOwn(path))
        throw Error("{} is one of the client's own files, which are not for scripts to write or open", path);
}

void CheckFullPath(std::string_view path) {
    if (path.empty())
        throw Error("an empty path names no file");
    // System calls stop at a NUL and would act on a shorter path than the one given.
    if (path.find('\0') != std::string_view::npos)
        throw Error("the path {} holds a NUL", ShowName(path));
    // PATH_MAX counts the terminating NUL, hence the one byte less in the message.
    if (path.size() >= PATH_MAX)
        throw Error("the path {} is longer than {} bytes", ShowName(path), PATH_MAX - 1);
}

} // namespace vantor
