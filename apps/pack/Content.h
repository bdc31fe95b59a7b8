#pragma once

#include "base/Bytes.h"
#include "base/StringMap.h"

namespace vantor::pack {

struct SourceFile {
    /// The file on disk that it comes from, for error messages.
    std::string origin;
    Bytes bytes;
};

/// By relative path.
using SourceFiles = std::map<std::string, SourceFile, std::less<>>;

struct SourceBundle {
    SourceFiles assets;
    /// Its ".lua" files, which become its script archive.
    SourceFiles scripts;
    int priority = 0;
    /// False for one that players only get by download.
    bool isPackaged = true;
};

/// A content folder, read into memory with its recipes carried out. It may hold:
///
///     config.json     the client configuration, which becomes config.game
///     pack.json       {"maps/far.ab": {"priority": -1, "packaged": false}, ...}
///     NAME.ab/        a bundle, at any depth; its path is its name
///     packaged/, resources/, scenes/      copied into the application folder as they are
///
/// Hidden files and ".md" files are passed over.
struct Content {
    /// A file in a later folder takes the place of the same file in an earlier one. Throws Error, naming the file.
    static Content Read(const std::vector<std::string>& folders);

    StringMap config;
    std::map<std::string, SourceBundle, std::less<>> bundles;
    /// By their paths in the application folder.
    SourceFiles copied;
};

} // namespace vantor::pack
