#pragma once

#include <string>
#include <string_view>

namespace vantor {

/// The files that the client keeps for itself: the player's record, the resource database, the script list and the
/// logs. A script or a server may name a full path, but never one of these: writing over one, or opening it as
/// something else, would lose the player's data. Each owner names its file before it first opens it, and the names
/// are kept until the process ends. Safe from any thread.
class OwnFiles {
public:
    static void Claim(const std::string& path);

    /// Whether `path` is one of them or one of SQLite's journals beside it, by its name, through links, or as
    /// another name of the same file.
    static bool IsOwn(const std::string& path);

    /// Throws Error, which names `path`, if it is one of them.
    static void Refuse(const std::string& path);
};

/// Throws Error unless a full path from outside can be handed to the system as it is: it must not be empty, hold a
/// NUL, which would cut it short, or be longer than the system takes.
void CheckFullPath(std::string_view path);

} // namespace vantor
