/*
 * Keeps files by hard link and rename below one root, so that no content is copied in either
 * direction. Both operations open the two folders first, work on names relative to those handles,
 * and then sync the folder that gained the name.
 */
#include "resources/assets/KeptFiles.h"

#include "base/Error.h"
#include "base/FolderBelow.h"
#include "base/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

namespace vantor {

std::string KeptFiles::PathOf(std::string_view filePath) {
    return fmt::format("{}/{}", kFolder, filePath);
}

bool KeptFiles::SetAside(const std::string& root, const std::string& filePath) try {
    std::error_code ignored;
    // symlink_status does not follow a link, so a link at the path counts as nothing to keep, like
    // a missing file.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(root + filePath, ignored)))
        return true;
    const auto [folder, name] = FolderBelow::Split(filePath);
    const std::string leaf(name);
    const FolderBelow from(root, folder, FolderBelow::Missing::Fail);
    const FolderBelow to(root, PathOf(folder), FolderBelow::Missing::Make);
    // A second name, not a copy: it costs no room, and a rename over the path leaves it as it was.
    if (::linkat(from.GetHandle(), leaf.c_str(), to.GetHandle(), leaf.c_str(), 0) != 0) {
        // EEXIST means that an earlier call has kept this file. That one must stay, since the path
        // may hold the newer release's file by now.
        if (const int failure = errno; failure != EEXIST)
            throw Error("{} cannot be set aside: {}", filePath, std::strerror(failure));
    }
    to.Sync();
    return true;
} catch (const Error& failure) {
    Log::Error("{}", failure.what());
    return false;
}

bool KeptFiles::PutBack(const std::string& root, const std::string& filePath) {
    const auto [folder, name] = FolderBelow::Split(filePath);
    const std::string leaf(name);
    std::optional<FolderBelow> kept;
    try {
        kept.emplace(root, PathOf(folder), FolderBelow::Missing::Fail);
    } catch (const Error&) {
        return false;
    }
    const FolderBelow back(root, folder, FolderBelow::Missing::Make);
    // Replaces a newer file at the path in one step. If both names still lead to the same file,
    // POSIX rename succeeds without doing anything, and the kept name remains.
    if (::renameat(kept->GetHandle(), leaf.c_str(), back.GetHandle(), leaf.c_str()) != 0) {
        const int failure = errno;
        if (failure == ENOENT)
            return false;
        throw Error("{} cannot be put back: {}", filePath, std::strerror(failure));
    }
    back.Sync();
    return true;
}

void KeptFiles::Clear(const std::string& root) {
    std::error_code failure;
    // A folder that does not exist is no failure for remove_all, so clearing twice is fine.
    std::filesystem::remove_all(root + std::string(kFolder), failure);
    if (failure)
        throw Error("{}{} cannot be emptied: {}", root, kFolder, failure.message());
}

} // namespace vantor
