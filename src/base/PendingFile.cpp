#include "base/PendingFile.h"

#include "base/Error.h"
#include "base/FolderBelow.h"
#include "base/Retry.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace vantor {
namespace {

[[noreturn]] void ThrowWriteFailure(const std::string& path) {
    throw Error("cannot write {}: {}", path, std::generic_category().message(errno));
}

std::filesystem::path MakeFolderOf(const std::string& path) {
    std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    std::error_code ignored; // Whatever then uses the folder reports it.
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

/// Makes a rename inside the folder survive a power cut. Not every file system can, so a failure is no error.
void SyncFolder(const std::filesystem::path& folder) {
    if (const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); handle >= 0) {
        RetryIfInterrupted([&] { return ::fsync(handle); });
        ::close(handle);
    }
}

} // namespace

PendingFile::PendingFile(std::string temporaryPath) : mPath(std::move(temporaryPath)), mShownPath(mPath) {
    MakeFolderOf(mPath);
    Create();
}

PendingFile::PendingFile(const FolderBelow& folder, std::string name, std::string shownPath)
    : mFolder(::fcntl(folder.GetHandle(), F_DUPFD_CLOEXEC, 0)), mPath(std::move(name)),
      mShownPath(std::move(shownPath)) {
    if (mFolder < 0)
        ThrowWriteFailure(mShownPath);
    try {
        Create();
    } catch (const Error&) {
        ::close(mFolder);
        throw;
    }
}

// What a killed process has left, or a link that someone has put there, goes first.
void PendingFile::Create() {
    ::unlinkat(mFolder, mPath.c_str(), 0);
    mFile = RetryIfInterrupted(
        [&] { return ::openat(mFolder, mPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644); });
    if (mFile < 0)
        ThrowWriteFailure(mShownPath);
}

PendingFile::~PendingFile() {
    ::close(mFile);
    if (!mCommitted)
        ::unlinkat(mFolder, mPath.c_str(), 0);
    if (mFolder != AT_FDCWD)
        ::close(mFolder);
}

void PendingFile::Append(ByteView content) {
    while (!content.empty()) {
        const ssize_t written = ::write(mFile, content.data(), content.size());
        if (written < 0 && errno != EINTR)
            ThrowWriteFailure(mShownPath);
        content = content.subspan(std::max<ssize_t>(written, 0));
    }
    ::sync_file_range(mFile, 0, 0, SYNC_FILE_RANGE_WRITE); // Only a hint; Commit finds any failure.
}

void PendingFile::Commit(const std::string& path) {
    const std::filesystem::path folder = MakeFolderOf(path);
    if (!SyncAndRename(AT_FDCWD, path))
        ThrowWriteFailure(path);
    mCommitted = true;
    SyncFolder(folder);
}

void PendingFile::CommitBelow(const std::string& root, std::string_view relativePath) {
    const std::string name = FolderBelow::CheckFileName(root, relativePath);
    const FolderBelow folder(root, FolderBelow::Split(relativePath).first, FolderBelow::Missing::Make);
    CommitIn(folder, name, fmt::format("{}/{}", root, relativePath));
}

void PendingFile::CommitIn(const FolderBelow& folder, const std::string& name, const std::string& shownPath) {
    if (name.find('\0') != std::string::npos)
        throw Error("cannot write {}: a name holds a NUL", ShowName(shownPath));
    if (!SyncAndRename(folder.GetHandle(), name))
        ThrowWriteFailure(shownPath);
    mCommitted = true;
    folder.Sync();
}

// Both calls may be cut short by a signal that is caught, and both are safe to repeat.
bool PendingFile::SyncAndRename(int folder, const std::string& name) const {
    return RetryIfInterrupted([&] { return ::fsync(mFile); }) == 0 &&
           RetryIfInterrupted([&] { return ::renameat(mFolder, mPath.c_str(), folder, name.c_str()); }) == 0;
}

} // namespace vantor
