#pragma once

#include "base/Bytes.h"
#include "base/StringMap.h"
#include "core/Singleton.h"

#include <memory>
#include <optional>

namespace vantor {

/// Knows which copy of each bundle counts, the downloaded or the packaged one, and that copy's checksum. Downloads are
/// recorded in the database game2.qdb; the packaged copies are described by the packaged file list.
///
/// Database failures are logged and not passed on: the packaged copies then serve. Names are used as given.
class AssetPathCache : public Singleton<AssetPathCache> {
public:
    static constexpr std::string_view kDbName = "game2.qdb";
    /// The version that marks a downloaded copy.
    static constexpr int kDownloaded = 1;

    /// Reads the packaged file list, if there is one.
    void InitFileList();
    std::string GetFileListPath() const;

    /// Makes the packaged script list the current one, and returns it, still compressed. Empty if there is none.
    Bytes InitScriptList();

    void InitDB();
    void CreateDB();
    /// Forgets all downloads. Paths that have been resolved stay so until ClearPathCache.
    void DropDB();
    void CloseDB() { mDatabase.reset(); }

    /// A bundle that nobody knows is looked for in the package, under its name.
    std::string GetBundlePath(std::string_view bundleName);
    void ClearPathCache() { mBundlePathMap.clear(); }

    /// In decimal; null if there is no local copy. The database is read once, so a later download shows only after
    /// ClearCrcDic, which also ends the result's life.
    const std::string* GetFileCrc(std::string_view bundleName);
    /// Whether the copy that counts has that checksum and, if it is a download, lies at that path (in any spelling
    /// of it): a file list names where each bundle is, and another bundle may have been saved at the old place.
    bool IsCopyOf(std::string_view bundleName, std::string_view filePath, std::string_view crc);
    void ClearCrcDic() { mCrcDic.reset(); }

    /// Records a copy: a downloaded one if `version` is above 0. Its path counts at once, but false means that it will
    /// not be known at the next start. A download is the only one recorded at its file: the rows of other bundles
    /// there go.
    bool UpdateDBCache(std::string_view bundleName, std::string_view filePath, std::string_view crc, int version);

    /// Forgets the downloaded copy of a bundle and removes its file, so that the copy from before it serves, and has
    /// the next update look at every file again. False if the bundle has no downloaded copy, or if its row could not
    /// be removed; the file then stays too.
    bool ForgetDownload(std::string_view bundleName);

    /// The row of a download, written in two steps around the saving of its file, so that no row ever describes a
    /// file that has been replaced. Any thread may call them; a false one has logged why.
    struct PendingRecord {
        /// Before the file is replaced: removes every row of a download at that file.
        std::function<bool()> vacate;
        /// After: records the bundle there.
        std::function<bool()> write;
    };
    // The two halves of UpdateDBCache, for a download, whose row must not keep a frame waiting for the disk.
    PendingRecord PrepareRecord(std::string bundleName, std::string filePath, std::string crc) const;
    void SetBundlePath(std::string_view bundleName, std::string_view filePath, int version);

private:
    class Database;

    /// Forgets the paths and checksums of downloads whose rows the save thread has removed.
    void DropVacated();

    struct Copy {
        std::string filePath;
        std::string crc;
        int version = 0;
    };

    std::shared_ptr<Database> mDatabase;
    NameMap<Copy> mPackagedCopies;
    NameMap<std::string> mBundlePathMap;
    std::optional<NameMap<Copy>> mCrcDic;
};

} // namespace vantor
