#pragma once

#include "base/Bytes.h"
#include "base/FolderBelow.h"

#include <fcntl.h>

#include <string>

namespace vantor {

/// A file that is written under a temporary name and gets its real one only when it is whole and on the disk. Unless
/// it has been committed, it is removed with this object. Both names are its own: whatever is found at either, a link
/// included, is replaced and never written through. All operations throw Error.
class PendingFile {
public:
    /// Makes its folders. The name must be on the same file system as the final one.
    explicit PendingFile(std::string temporaryPath);
    /// The same at `name` inside a folder found without following a link (see FolderBelow). `shownPath` names it in
    /// errors.
    PendingFile(const FolderBelow& folder, std::string name, std::string shownPath);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    /// The disk starts on the bytes at once, which leaves little for Commit to wait for.
    void Append(ByteView content);

    /// Replaces the file at `path` in one step, making its folders first.
    void Commit(const std::string& path);
    /// The same for a path from outside, which must stay below `root` whatever links are there (see FolderBelow).
    void CommitBelow(const std::string& root, std::string_view relativePath);
    /// The same for a folder already found.
    void CommitIn(const FolderBelow& folder, const std::string& name, const std::string& shownPath);

private:
    void Create();
    bool SyncAndRename(int folder, const std::string& name) const;

    /// Where `mPath` is taken from: the working folder, or a folder of its own that this object holds open.
    int mFolder = AT_FDCWD;
    std::string mPath;
    std::string mShownPath;
    int mFile;
    bool mCommitted = false;
};

} // namespace vantor
