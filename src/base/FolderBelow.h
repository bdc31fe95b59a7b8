#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace vantor {

/// A folder below a root, opened one step at a time without following a link. Whatever links there are below the
/// root, nothing that is written, renamed or removed through it can land outside: a link where a folder should be is
/// refused. The root itself is followed, since it is the caller's own choice.
class FolderBelow {
public:
    enum class Missing { Make, Fail };

    /// Steps that are empty or "." are skipped. Throws Error if the path is absolute or holds a NUL, if a step is
    /// "..", a link or no folder, or if it is missing and may not or cannot be made.
    FolderBelow(const std::string& root, std::string_view relativeFolder, Missing missing);
    ~FolderBelow();
    FolderBelow(const FolderBelow&) = delete;
    FolderBelow& operator=(const FolderBelow&) = delete;

    /// For the *at() calls.
    int GetHandle() const { return mHandle; }

    /// Makes a rename inside it survive a power cut. Not every file system can, so a failure is no error.
    void Sync() const;

    /// The folder part of a relative path, and its last step.
    static std::pair<std::string_view, std::string_view> Split(std::string_view relativePath);

    /// Throws Error unless a path from outside can only lead below `root`: it must be relative, hold no NUL and have
    /// no ".." step. `root` only names it in the error.
    static void CheckRelativePath(std::string_view root, std::string_view relativePath);
    /// The same, and the path's last step, which must name a file. Throws Error.
    static std::string CheckFileName(std::string_view root, std::string_view relativePath);

private:
    int mHandle = -1;
};

/// A name from outside as an error message can show it: a NUL spelt out, and a long one cut short.
std::string ShowName(std::string_view name);

/// Removes a file, or a link in its place, below the root; false if there was none or it could not go.
bool RemoveFileBelow(const std::string& root, std::string_view relativePath);

} // namespace vantor
