#include "base/LogFile.h"

#include "base/Error.h"
#include "base/FolderBelow.h"
#include "base/OwnFiles.h"
#include "base/Retry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>
#include <utility>

namespace vantor {
namespace {

/// A regular file that no other name leads to, and so no one else's.
bool IsOwnFile(int file) {
    struct stat status {};
    return ::fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1;
}

} // namespace

LogFile::LogFile(const std::string& root, std::string_view relativePath, Start start) {
    const std::string file = FolderBelow::CheckFileName(root, relativePath);
    OwnFiles::Claim(fmt::format("{}/{}", root, relativePath));
    const FolderBelow folder(root, FolderBelow::Split(relativePath).first, FolderBelow::Missing::Make);
    // O_NONBLOCK keeps a named pipe at the name from holding the open until some reader comes.
    constexpr int kFlags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_APPEND | O_NONBLOCK | O_CLOEXEC;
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
}

LogFile::~LogFile() {
    ::close(mFile);
}

bool LogFile::Append(std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(mFile, text.data(), text.size());
        if (written < 0 && errno != EINTR)
            return false;
        text.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

} // namespace vantor
