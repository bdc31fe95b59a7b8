#pragma once

#include "base/Bytes.h"
#include "base/StringMap.h"
#include "core/Singleton.h"

#include <functional>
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
    /// ClearCrcDic. The result is good until the next call to this object other than GetFileListPath, IsReleaseKept
    /// and the steps of a PendingRecord: GetFileCrc and GetBundlePath themselves drop the checksums of downloads
    /// whose rows a save has removed meanwhile, and the others may drop the whole copy. Copy it to keep it.
    const std::string* GetFileCrc(std::string_view bundleName);
    /// Whether the copy that counts has that checksum and, if it is a download, lies at that path (in any spelling
    /// of it): a file list names where each bundle is, and another bundle may have been saved at the old place.
    bool IsCopyOf(std::string_view bundleName, std::string_view filePath, std::string_view crc);
    void ClearCrcDic() { mCrcDic.reset(); }

    /// Records a copy: a downloaded one if `version` is above 0. Its path counts at once, but false means that it will
    /// not be known at the next start. A download is the only one recorded at its file: the rows of other bundles
    /// there go.
    bool UpdateDBCache(std::string_view bundleName, std::string_view filePath, std::string_view crc, int version);

    /// Forgets the downloaded copy of a bundle and removes its file, so that its packaged copy serves, and has the
    /// next update look at every file again. False if the bundle has no downloaded copy, or if its row could not
    /// be removed; the file then stays too.
    bool ForgetDownload(std::string_view bundleName);

    /// The row of a download, written in steps around the saving of its file, so that a file has at most one row, and
    /// a file of the kept release is set aside before it is replaced. Any thread may call them, in this order; a false
    /// one has logged why, and the file must then not be saved.
    struct PendingRecord {
        /// Removes the rows of other bundles' downloads at that file, and notes it as written by the release tried.
        std::function<bool()> vacate;
        /// Sets the kept release's file there aside, unless that has been done.
        std::function<bool()> keep;
        /// After the file is saved: records the bundle there.
        std::function<bool()> write;
    };
    // The two halves of UpdateDBCache, for a download, whose row must not keep a frame waiting for the disk.
    PendingRecord PrepareRecord(std::string bundleName, std::string filePath, std::string crc) const;
    void SetBundlePath(std::string_view bundleName, std::string_view filePath, int version);

    /// Keeps the release that is here, so that a newer one can be tried without losing it: its rows and version now,
    /// its script list, and each of its files as a download replaces it. The downloads of bundles that the new
    /// release does not list are forgotten, and their files go once it has started. While a release is kept already,
    /// that one stays: it is the last that has started. False after a log line; nothing may then be downloaded.
    /// `anyWanted`: whether the new release has files to download.
    bool KeepRelease(int newVersion, bool anyWanted, const std::function<bool(std::string_view)>& isListed);
    bool IsReleaseKept() const;
    /// The release tried has started, with its own script list: the files of the kept one that it replaced or dropped
    /// are removed, and the kept one is forgotten.
    void ProveRelease();
    /// Goes back to the kept release as a whole: its files, rows, script list and version. The release that failed is
    /// remembered under kFailedVersionRecord. False if no release is kept.
    bool FallBackRelease();

private:
    class Database;

    enum class KeptStage { Trying = 0, FallingBack = 1, Proving = 2 };
    struct KeptRelease {
        /// As kResVersionRecord had it, and the one that had started, by which the log names it.
        int version = 0;
        int started = 0;
        int target = 0;
        bool wasBetween = false;
        KeptStage stage = KeptStage::Trying;
    };

    /// Ends a fallback or a proof that a kill has cut short, which each redo from the start.
    void FinishKeptRelease();
    static bool KeepFileOfKeptRelease(Database& database, const std::string& filePath);
    void ForgetResolved();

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
