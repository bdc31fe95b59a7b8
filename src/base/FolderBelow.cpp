/*
 * Reaches folders below a root through descriptors, so that later calls on the handle do not
 * depend on the full path again. The constructor checks the path as text and then walks it,
 * holding one descriptor that each step replaces. CheckFileName supplies the last name to use with
 * that handle, as RemoveFileBelow does.
 */
#include "base/FolderBelow.h"

#include "base/Error.h"
#include "base/Retry.h"
#include "base/Text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>
#include <utility>

namespace vantor {
namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// O_NOFOLLOW covers only the last component of a path, so `step` must be a single name. The root
// is opened without it.
int OpenStep(int folder, const std::string& step) {
    return ::openat(folder, step.c_str(), kFolderFlags | O_NOFOLLOW);
}

} // namespace

FolderBelow::FolderBelow(const std::string& root, std::string_view relativeFolder, Missing missing) {
    // Checked before anything is opened, so that no step is taken from a path that is refused as a whole.
    CheckRelativePath(root, relativeFolder);
    mHandle = ::open(root.c_str(), kFolderFlags);
    if (mHandle < 0)
        throw Error("cannot open the folder {}: {}", root, std::generic_category().message(errno));
    std::string reached = root;
    for (const std::string_view part : vantor::Split(relativeFolder, '/')) {
        // "a//./b" therefore opens just "a" and then "b".
        if (part.empty() || part == ".")
            continue;
        const std::string step(part);
        reached.append(reached.ends_with('/') ? "" : "/").append(step);
        // Each errno is read right after the call that set it, and only when that call failed.
        int next = OpenStep(mHandle, step);
        int failure = next < 0 ? errno : 0;
        if (failure == ENOENT && missing == Missing::Make) {
            failure = ::mkdirat(mHandle, step.c_str(), 0755) == 0 ? 0 : errno;
            // EEXIST means that something appeared under the name after the first attempt. It is
            // opened like any other step, so a link there is still refused.
            if (failure == 0 || failure == EEXIST) {
                next = OpenStep(mHandle, step);
                failure = next < 0 ? errno : 0;
            }
        }
        // A constructor that throws gets no destructor call, so this branch has to close mHandle
        // itself.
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
    RetryIfInterrupted([&] { return ::fsync(mHandle); });
}

void FolderBelow::CheckRelativePath(std::string_view root, std::string_view relativePath) {
    const auto refuse = [&](std::string_view why) {
        throw Error("cannot use {}/{}: {}", root, ShowName(relativePath), why);
    };
    if (relativePath.find('\0') != std::string_view::npos)
        refuse("a name holds a NUL");
    if (relativePath.starts_with('/'))
        refuse("it is not relative to its folder");
    // Only a whole step counts, so "a..b" is allowed. A backslash is an ordinary character here,
    // unlike in IsContainedPath.
    for (const std::string_view step : vantor::Split(relativePath, '/'))
        if (step == "..")
            refuse("it steps out of its folder");
}

std::string FolderBelow::CheckFileName(std::string_view root, std::string_view relativePath) {
    CheckRelativePath(root, relativePath);
    const std::string_view name = Split(relativePath).second;
    // Refuses "", "a/" and "a/.", whose last step cannot name a file.
    if (name.empty() || name == ".")
        throw Error("cannot write {}/{}: it names no file", root, relativePath);
    return std::string(name);
}

std::string ShowName(std::string_view name) {
    constexpr std::size_t kShown = 200;
    // The length is given because a NUL would otherwise end the literal at once. The cut comes
    // before the replacement, so the limit counts original bytes: a name of 250 shows its first
    // 200 and "... (250 bytes)".
    std::string shown = ReplaceAll(name.substr(0, kShown), std::string_view("\0", 1), "\\0");
    return name.size() > kShown ? fmt::format("{}... ({} bytes)", shown, name.size()) : shown;
}

// "a/b/c" gives "a/b" and "c"; "c" alone gives an empty folder, which the constructor takes as the
// root itself. This member hides the free function of the same name, hence vantor::Split
// elsewhere.
std::pair<std::string_view, std::string_view> FolderBelow::Split(std::string_view relativePath) {
    const std::size_t slash = relativePath.rfind('/');
    if (slash == std::string_view::npos)
        return {{}, relativePath};
    return {relativePath.substr(0, slash), relativePath.substr(slash + 1)};
}

// The try covers the whole body, so a refused path or a folder that cannot be opened becomes
// false. Missing::Fail keeps a removal from creating folders.
bool RemoveFileBelow(const std::string& root, std::string_view relativePath) try {
    const std::string name = FolderBelow::CheckFileName(root, relativePath);
    const FolderBelow parent(root, FolderBelow::Split(relativePath).first, FolderBelow::Missing::Fail);
    // Without flags this removes a link itself, not its target, and fails on a folder.
    return ::unlinkat(parent.GetHandle(), name.c_str(), 0) == 0;
} catch (const Error&) {
    return false;
}

} // namespace vantor
