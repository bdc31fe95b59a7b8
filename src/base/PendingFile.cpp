#include "base/PendingFile.h"

#include "base/Error.h"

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
        ::fsync(handle);
        ::close(handle);
    }
}

} // namespace

PendingFile::PendingFile(std::string temporaryPath) : mPath(std::move(temporaryPath)) {
    MakeFolderOf(mPath);
    mFile = ::open(mPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (mFile < 0)
        ThrowWriteFailure(mPath);
}

PendingFile::~PendingFile() {
    ::close(mFile);
    if (!mCommitted)
        ::unlink(mPath.c_str());
}

void PendingFile::Append(ByteView content) {
    while (!content.empty()) {
        const ssize_t written = ::write(mFile, content.data(), content.size());
        if (written < 0 && errno != EINTR)
            ThrowWriteFailure(mPath);
        content = content.subspan(std::max<ssize_t>(written, 0));
    }
    ::sync_file_range(mFile, 0, 0, SYNC_FILE_RANGE_WRITE); // Only a hint; Commit finds any failure.
}

void PendingFile::Commit(const std::string& path) {
    const std::filesystem::path folder = MakeFolderOf(path);
    if (::fsync(mFile) != 0 || ::rename(mPath.c_str(), path.c_str()) != 0)
        ThrowWriteFailure(path);
    mCommitted = true;
    SyncFolder(folder);
}

} // namespace vantor
