#include "base/LogFile.h"

#include "base/Error.h"
#include "base/FolderBelow.h"
#include "base/OwnFiles.h"
#include "base/Retry.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>
#include <utility>

namespace vantor {
namespace {
// O_NONBLOCK keeps a named pipe at the name from holding the open until some reader comes.
constexpr int kFlags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_APPEND | O_NONBLOCK | O_CLOEXEC;

std::string AsideName(std::string_view name) {
    return std::string(name) + ".1";
}

/// A regular file that no other name leads to, and so no one else's.
bool IsOwnFile(int file) {
    struct stat status {};
    return ::fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1;
}

} // namespace

LogFile::LogFile(const std::string& root, std::string_view relativePath, Start start, std::size_t maxSize)
    : mMaxSize(maxSize) {
    const std::string file = FolderBelow::CheckFileName(root, relativePath);
    OwnFiles::Claim(fmt::format("{}/{}", root, relativePath));
    OwnFiles::Claim(fmt::format("{}/{}", root, AsideName(relativePath)));
    const FolderBelow folder(root, FolderBelow::Split(relativePath).first, FolderBelow::Missing::Make);
    const auto open = [&](int more) {
        return RetryIfInterrupted([&] { return ::openat(folder.GetHandle(), file.c_str(), kFlags | more, 0644); });
    };
    if (start == Start::AtEnd) {
        // ELOOP is a link, and ENXIO a pipe that no one reads.
        mFile = open(0);
        if (mFile < 0 && errno != ELOOP && errno != ENXIO)
            throw Error("cannot open {}/{}: {}", root, relativePath, std::generic_category().message(errno));
        if (mFile >= 0 && !IsOwnFile(mFile))
            ::close(std::exchange(mFile, -1));
    }
    // A link, a pipe or a file with other names is replaced. Removing, rather than truncating, leaves alone whatever
    // another name of the same file leads to.
    if (mFile < 0) {
        ::unlinkat(folder.GetHandle(), file.c_str(), 0);
        mFile = open(O_EXCL);
    }
    if (mFile < 0)
        throw Error("cannot open {}/{}: {}", root, relativePath, std::generic_category().message(errno));
    if (start == Start::Empty)
        ::unlinkat(folder.GetHandle(), AsideName(file).c_str(), 0);
    // The bound holds for a file that an earlier run made big, too.
    struct stat status {};
    if (::fstat(mFile, &status) == 0)
        mSize = static_cast<std::size_t>(status.st_size);
    mFolder = ::fcntl(folder.GetHandle(), F_DUPFD_CLOEXEC, 0);
    mName = file;
}

LogFile::~LogFile() {
    ::close(mFile);
    if (mFolder >= 0)
        ::close(mFolder);
}

bool LogFile::Append(std::string_view text) {
    if (mHasStopped)
        return false;
    std::string cut;
    if (const std::size_t most = mMaxSize / 4; text.size() > most) {
        cut = fmt::format("{}\n[cut: {} bytes in all]\n", text.substr(0, most), text.size());
        text = cut;
    }
    if (mSize + text.size() > mMaxSize && !MoveAside()) {
        mHasStopped = true;
        Write(fmt::format("[the log stops here: it has reached its bound of {} bytes]\n", mMaxSize));
        return false;
    }
    return Write(text);
}

bool LogFile::Write(std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(mFile, text.data(), text.size());
        if (written < 0 && errno != EINTR)
            return false;
        text.remove_prefix(std::max<ssize_t>(written, 0));
        mSize += std::max<ssize_t>(written, 0);
    }
    return true;
}

bool LogFile::MoveAside() {
    const std::string aside = AsideName(mName);
    if (mFolder < 0 ||
        RetryIfInterrupted([&] { return ::renameat(mFolder, mName.c_str(), mFolder, aside.c_str()); }) != 0)
        return false;
    // Whatever now has the name, none of it is this log's, so the new file must be made afresh.
    const int file = RetryIfInterrupted([&] { return ::openat(mFolder, mName.c_str(), kFlags | O_EXCL, 0644); });
    if (file < 0)
        return false; // The old file, now under the other name, gets the last line.
    ::close(mFile);
    mFile = file;
    mSize = 0;
    return Write(
        fmt::format("[the lines before these are in {}: this log reached its bound of {} bytes]\n", aside, mMaxSize));
}

} // namespace vantor
