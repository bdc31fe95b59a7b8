#pragma once

#include "base/Bytes.h"
#include "base/FolderBelow.h"

#include <optional>
#include <string>
#include <string_view>

namespace vantor {

/// The whole content of a regular file; nothing if it is missing, a folder, or unreadable, or if the path holds a NUL.
std::optional<Bytes> ReadFile(const std::string& path);

/// Replaces the file in one step, making its folders first: the content goes to a temporary name, is synced and
/// then renamed, so a kill or a full disk leaves the old file or the new one. Throws Error.
void WriteFile(const std::string& path, ByteView content);

/// The same, but a missing folder is an error.
void WriteFileInExistingFolder(const std::string& path, ByteView content);

/// The same for a file below `root`, which stays below it whatever links are there: a link where a folder should be
/// is refused, and one at the file's own name is replaced (see FolderBelow). Throws Error.
void WriteFileBelow(const std::string& root, std::string_view relativePath, ByteView content,
                    FolderBelow::Missing missingFolders = FolderBelow::Missing::Make);

/// For a full path that may lie below `root`, as those of the writable folder do: there it is written as by
/// WriteFileBelow, and elsewhere as by WriteFile. Throws Error.
void WriteFileWithin(const std::string& root, const std::string& path, ByteView content);

bool FileExists(const std::string& path);

/// Whether the name is a symbolic link, or a file that other names lead to as well: a writer that keeps the name must
/// write through neither, since what it wrote would land in a file that is not its own.
bool IsLinkOrSharedFile(const std::string& path);

enum class Depth { TopOnly, All };

/// The regular files in a folder, as sorted paths relative to it. None if the folder cannot be read.
std::vector<std::string> ListFiles(const std::string& folder, Depth depth);

/// Whether a path from outside stays below the folder it is joined to: not empty, not absolute, and with no
/// ".." step or NUL. Backslashes count as separators.
bool IsContainedPath(std::string_view relativePath);

} // namespace vantor
