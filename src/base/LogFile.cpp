#include "base/LogFile.h"

#include "base/Error.h"
#include "base/FolderBelow.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

namespace vantor {

LogFile::LogFile(const std::string& root, std::string_view relativePath, Start start) {
    const auto [folderPath, name] = FolderBelow::Split(relativePath);
    if (name.empty() || name == "." || name == "..")
        throw Error("cannot open {}/{}: it names no file", root, relativePath);
    const FolderBelow folder(root, folderPath, FolderBelow::Missing::Make);
    const std::string file(name);
    constexpr int kFlags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_APPEND | O_CLOEXEC;
    if (start == Start::AtEnd)
        mFile = ::openat(folder.GetHandle(), file.c_str(), kFlags, 0644);
    // A link is reported as ELOOP. Removing, rather than truncating, leaves alone whatever another name of the same
    // file leads to.
    if (start == Start::Empty || (mFile < 0 && errno == ELOOP)) {
        ::unlinkat(folder.GetHandle(), file.c_str(), 0);
        mFile = ::openat(folder.GetHandle(), file.c_str(), kFlags | O_EXCL, 0644);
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
