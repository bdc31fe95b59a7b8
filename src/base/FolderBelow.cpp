#include "base/FolderBelow.h"

#include "base/Error.h"
#include "base/Text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>
#include <utility>

namespace vantor {
namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

int OpenStep(int folder, const std::string& step) {
    return ::openat(folder, step.c_str(), kFolderFlags | O_NOFOLLOW);
}

} // namespace

FolderBelow::FolderBelow(const std::string& root, std::string_view relativeFolder, Missing missing)
    : mHandle(::open(root.c_str(), kFolderFlags)) {
    if (mHandle < 0)
        throw Error("cannot open the folder {}: {}", root, std::generic_category().message(errno));
    std::string reached = root;
    for (const std::string_view part : vantor::Split(relativeFolder, '/')) {
        if (part.empty() || part == ".")
            continue;
        const std::string step(part);
        reached.append(reached.ends_with('/') ? "" : "/").append(step);
        int next = step == ".." ? -1 : OpenStep(mHandle, step);
        if (next < 0 && errno == ENOENT && missing == Missing::Make &&
            (::mkdirat(mHandle, step.c_str(), 0755) == 0 || errno == EEXIST))
            next = OpenStep(mHandle, step);
        const int failure = step == ".." ? EINVAL : errno;
        if (next < 0) {
            // A link is reported as ELOOP, or as ENOTDIR like anything else that is no folder.
            struct stat status {};
            const bool isLink =
                failure == ELOOP ||
                (failure == ENOTDIR && ::fstatat(mHandle, step.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                 S_ISLNK(status.st_mode));
            ::close(mHandle);
            throw Error("cannot open the folder {}: {}", reached,
                        isLink ? "it is a link" : std::generic_category().message(failure));
        }
        ::close(std::exchange(mHandle, next));
    }
}

FolderBelow::~FolderBelow() {
    ::close(mHandle);
}

void FolderBelow::Sync() const {
    ::fsync(mHandle);
}

std::pair<std::string_view, std::string_view> FolderBelow::Split(std::string_view relativePath) {
    const std::size_t slash = relativePath.rfind('/');
    if (slash == std::string_view::npos)
        return {{}, relativePath};
    return {relativePath.substr(0, slash), relativePath.substr(slash + 1)};
}

bool RemoveFileBelow(const std::string& root, std::string_view relativePath) try {
    const auto [folder, name] = FolderBelow::Split(relativePath);
    const FolderBelow parent(root, folder, FolderBelow::Missing::Fail);
    return !name.empty() && ::unlinkat(parent.GetHandle(), std::string(name).c_str(), 0) == 0;
} catch (const Error&) {
    return false;
}

} // namespace vantor
