#include "base/Files.h"

#include "base/Error.h"
#include "base/ScopeExit.h"
#include "base/Text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace vantor {
namespace {

bool WriteAll(int file, ByteView content) {
    while (!content.empty()) {
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR)
            return false;
        content = content.subspan(std::max<ssize_t>(written, 0));
    }
    return true;
}

/// Makes a rename inside the folder survive a power cut. Not every file system can, so a failure is no error.
void SyncFolder(const std::filesystem::path& folder) {
    if (const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
}

} // namespace

std::optional<Bytes> ReadFile(const std::string& path) {
    // O_NONBLOCK keeps a named pipe from hanging the open; regular files ignore it.
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0)
        return std::nullopt;
    const ScopeExit closeFile([&] { ::close(file); });

    struct stat status {};
    if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    Bytes content(static_cast<std::size_t>(status.st_size));
    for (std::size_t filled = 0; filled < content.size();) {
        const ssize_t count = ::read(file, content.data() + filled, content.size() - filled);
        if (count < 0 && errno != EINTR)
            return std::nullopt;
        if (count == 0)
            content.resize(filled);
        filled += std::max<ssize_t>(count, 0);
    }
    return content;
}

void WriteFile(const std::string& path, ByteView content) {
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    std::error_code ignored; // The open below reports a folder that could not be made.
    std::filesystem::create_directories(folder, ignored);

    const std::string temporary = path + ".tmp";
    const auto failure = [&] {
        const std::string reason = std::generic_category().message(errno);
        ::unlink(temporary.c_str());
        return Error("cannot write {}: {}", path, reason);
    };
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0)
        throw failure();
    const ScopeExit closeFile([&] { ::close(file); });
    if (!WriteAll(file, content) || ::fsync(file) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0)
        throw failure();
    SyncFolder(folder);
}

void WriteFileInExistingFolder(const std::string& path, ByteView content) {
    std::error_code ignored;
    if (!std::filesystem::is_directory(std::filesystem::absolute(path, ignored).parent_path(), ignored))
        throw Error("cannot write {}: its folder does not exist", path);
    WriteFile(path, content);
}

bool FileExists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

std::vector<std::string> ListFiles(const std::string& folder, Depth depth) {
    std::vector<std::string> files;
    std::error_code failure;
    std::filesystem::recursive_directory_iterator at(folder, failure);
    for (; !failure && at != end(at); at.increment(failure)) {
        if (depth == Depth::TopOnly)
            at.disable_recursion_pending();
        if (FileExists(at->path()))
            files.push_back(at->path().lexically_relative(folder));
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool IsContainedPath(std::string_view relativePath) {
    const std::string path = ReplaceAll(relativePath, "\\", "/");
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string::npos)
        return false;
    const std::vector<std::string_view> steps = Split(path, '/');
    return std::find(steps.begin(), steps.end(), "..") == steps.end();
}

} // namespace vantor
