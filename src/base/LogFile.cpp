#include "base/LogFile.h"

#include "base/Error.h"
#include "base/FolderBelow.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

namespace vantor {
namespace {

constexpr int kFlags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_APPEND | O_CLOEXEC;

std::string AsideName(std::string_view name) {
    return std::string(name) + ".1";
}

} // namespace

LogFile::LogFile(const std::string& root, std::string_view relativePath, Start start, std::size_t maxSize)
    : mMaxSize(maxSize) {
    const auto [folderPath, name] = FolderBelow::Split(relativePath);
    if (name.empty() || name == "." || name == "..")
        throw Error("cannot open {}/{}: it names no file", root, relativePath);
    const FolderBelow folder(root, folderPath, FolderBelow::Missing::Make);
    const std::string file(name);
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
    if (mFolder < 0 || ::renameat(mFolder, mName.c_str(), mFolder, aside.c_str()) != 0)
        return false;
    // Whatever now has the name, none of it is this log's, so the new file must be made afresh.
    const int file = ::openat(mFolder, mName.c_str(), kFlags | O_EXCL, 0644);
    if (file < 0)
        return false; // The old file, now under the other name, gets the last line.
    ::close(mFile);
    mFile = file;
    mSize = 0;
    return Write(
        fmt::format("[the lines before these are in {}: this log reached its bound of {} bytes]\n", aside, mMaxSize));
}

} // namespace vantor
