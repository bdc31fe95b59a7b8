#pragma once

#include <string>
#include <string_view>

namespace vantor {

/// The files of the release before the one being tried, set aside below the writable folder so that the new release's
/// downloads cannot replace them. Each keeps its path inside the kept folder. AssetPathCache records which files the
/// new release writes and decides, from that record, what goes back and what goes.
///
/// `root` is the writable folder, ending in "/"; no link below it takes an operation elsewhere (see FolderBelow).
class KeptFiles {
public:
    /// No download may take a name that begins with "_download", so none can land in it.
    static constexpr std::string_view kFolder = "_download.kept";
    /// The script list of the release before, which no download can have at the top of the kept folder either.
    static constexpr std::string_view kScriptListName = "_list.db";

    static std::string PathOf(std::string_view filePath);

    /// Gives the file a second name in the kept folder, which a new file at its path leaves as it is. A file that is
    /// kept already stays as it is: it is the one from before. Nothing to do without a regular file. False after a log
    /// line.
    static bool SetAside(const std::string& root, const std::string& filePath);
    /// Moves a kept file back to its place. False if none is kept; throws Error if it cannot be moved.
    static bool PutBack(const std::string& root, const std::string& filePath);
    /// Removes the kept folder and all in it. Throws Error.
    static void Clear(const std::string& root);
};

} // namespace vantor
