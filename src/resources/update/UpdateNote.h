#pragma once

#include <string>
#include <string_view>

namespace vantor {

/// Something that an update must remember from one start to the next, kept as an empty file in the writable folder.
class UpdateNote {
public:
    explicit constexpr UpdateNote(std::string_view fileName) : mFileName(fileName) {}

    /// False after a log line.
    bool Set() const;
    bool IsSet() const;
    void Clear() const;

private:
    std::string GetPath() const;

    std::string_view mFileName;
};

// Both names begin with one that no download may take.

/// From before an update's first download until its script list is adopted. The files alone would not tell a later
/// start that the update was cut short.
inline constexpr UpdateNote kAdoptionPending("_list.db.pending");

/// From the time that files are found wanting until none is. Meanwhile the stored version number says nothing about
/// the files, which matters if the server goes back to that very version.
inline constexpr UpdateNote kBetweenVersions("game2.qdb.mixed");

/// In the player's record: the resource version whose content is all here, the last one that has started (which may
/// still wait for files of a lower priority), and the last one that failed to start, which is not tried again.
inline constexpr std::string_view kResVersionRecord = "ResVersion";
inline constexpr std::string_view kStartedVersionRecord = "ResStartedVersion";
inline constexpr std::string_view kFailedVersionRecord = "ResFailedVersion";

} // namespace vantor
