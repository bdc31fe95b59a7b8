/*
 * Finds where a bundle's file lies and which checksum it has, preferring a database of recorded
 * downloads to the list that came with the package. Look-ups fill in-memory maps, while saved
 * downloads are recorded through steps that can run on another thread and share the database
 * object. The database also carries a release change: the rows of the working release are copied
 * aside, files it needs are set aside before being overwritten, and the outcome is either proved
 * or undone. The stage of that change is stored before files are touched, so a start after a kill
 * can finish it. InitDB must come before anything that relies on recorded downloads.
 */
#include "resources/assets/AssetPathCache.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/FolderBelow.h"
#include "base/Log.h"
#include "base/OwnFiles.h"
#include "core/config/UserRecord.h"
#include "core/io/FileUtils.h"
#include "core/io/SqliteTool.h"
#include "core/io/ZipUtility.h"
#include "resources/assets/AssetConfig.h"
#include "resources/assets/KeptFiles.h"
#include "resources/lists/FileList.h"
#include "resources/lists/ScriptList.h"
#include "resources/update/UpdateNote.h"

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <unordered_map>

namespace vantor {
namespace {

// The version alone picks the root: 1 or more means a download under the persistent data path, 0
// or less a packaged file. The path "ui/a.ab" with version 0 thus resolves below the streaming
// assets folder.
std::string PathOfCopy(std::string_view filePath, int version) {
    return (version > 0 ? AssetConfig::GetPersistentDataPath() : AssetConfig::GetStreamingAssetsPath())
        .append(filePath);
}

} // namespace

/// The open database, which the save thread shares. A look-up that meets a commit waits for it.
class AssetPathCache::Database {
public:
    explicit Database(std::string_view path) { mSqlTool.OpenDB(fmt::format("URI=file:{}", path)); }

    // Runs one statement text under the lock. A database error is logged after failureText and
    // comes back as false, so callers need no try block.
    bool Execute(std::string_view failureText, std::string_view sql, const SqliteTool::Values& values = {}) {
        const std::lock_guard lock(mLock);
        return Attempt(failureText, [&] { mSqlTool.ExecuteCmd(sql, values); });
    }

    // The callback runs with mLock held, and that mutex is not recursive, so takeRow must not call
    // back into this class. After a failure midway, the rows already handed over stand and the
    // error is only logged.
    void Query(std::string_view sql, const SqliteTool::Values& values,
               const std::function<void(const SqliteReader&)>& takeRow) {
        try {
            const std::lock_guard lock(mLock);
            for (const std::shared_ptr<SqliteReader> rows = mSqlTool.ExecuteQuery(sql, values); rows->Read();)
                takeRow(*rows);
        } catch (const Error& failure) {
            Log::Error("Cannot read {}: {}", kDbName, failure.what());
        }
    }

    /// Removes the rows of other bundles' downloads at the file, and notes the file as one that the release being
    /// tried writes. The bundle's own row stays until its new one replaces it, so that an old download whose new file
    /// cannot be written is still known.
    bool Vacate(std::string_view bundleName, std::string_view filePath) {
        const std::lock_guard lock(mLock);
        return Attempt("Update DB Fail!", [&] {
            const std::string file = FileList::FileKey(filePath);
            mSqlTool.ExecuteCmd("SAVEPOINT vacate");
            try {
                // The index still names these bundles after the deletion. It is changed further
                // down, once the savepoint is released, so a rollback leaves index and rows in
                // agreement.
                const std::vector<std::string> gone = DeleteDownloadsAt(file, bundleName);
                // The EXISTS test makes this a no-op while no release is kept. OR IGNORE leaves
                // the first spelling of a file in place when the same file is written twice.
                mSqlTool.ExecuteCmd("INSERT OR IGNORE INTO TouchedFile(FileKey, FilePath) SELECT ?, ? "
                                    "WHERE EXISTS (SELECT 1 FROM KeptRelease)",
                                    {file, filePath});
                mSqlTool.ExecuteCmd("RELEASE vacate");
                ForgetRows(gone);
            } catch (const Error&) {
                // ROLLBACK TO undoes the changes but leaves the savepoint open, hence the RELEASE
                // after it. The inner Attempt swallows a failure of the undo itself, so the
                // rethrow below still carries the first error to the outer Attempt, which returns
                // false.
                Attempt("Cannot undo a failed record:",
                        [&] { mSqlTool.ExecuteCmd("ROLLBACK TO vacate; RELEASE vacate"); });
                throw;
            }
        });
    }

    /// The kept release, if there is one.
    std::optional<KeptRelease> GetKept() {
        const std::lock_guard lock(mLock);
        std::optional<KeptRelease> kept;
        Attempt("Cannot read the kept release:", [&] {
            // Columns are read by position, so the SELECT list and the fields of KeptRelease have
            // to stay in step. The stage is stored as the enum's number: renumbering KeptStage
            // would change the meaning of a row already on disk.
            for (const auto rows =
                     mSqlTool.ExecuteQuery("SELECT Version, Started, Target, Mixed, Stage FROM KeptRelease");
                 rows->Read();)
                kept = KeptRelease{rows->GetInt32(0), rows->GetInt32(1), rows->GetInt32(2), rows->GetInt32(3) != 0,
                                   static_cast<KeptStage>(rows->GetInt32(4))};
        });
        return kept;
    }

    /// Forgets the downloads of the bundles that the new release does not list and, unless `fresh` is empty, first
    /// copies the rows as they are into the kept ones; all in one step. Does nothing if nothing is wanted or dropped.
    bool Keep(const std::optional<KeptRelease>& fresh, bool anyWanted,
              const std::function<bool(std::string_view)>& isListed, bool& changed) {
        const std::lock_guard lock(mLock);
        return Attempt("Cannot keep the release:", [&] {
            // Looked up before the savepoint, so that with nothing wanted and nothing dropped the
            // tables are not written at all and `changed` reports false.
            const std::vector<std::string> dropped = FindDropped(isListed);
            changed = anyWanted || !dropped.empty();
            if (!changed)
                return;
            mSqlTool.ExecuteCmd("SAVEPOINT keep");
            try {
                if (fresh) {
                    // The copy is taken before the dropped rows are deleted, so the kept release
                    // still lists those bundles. SELECT * matches columns by position, which needs
                    // ResInfo and KeptResInfo to have the same columns in the same order.
                    mSqlTool.ExecuteCmd("DELETE FROM KeptResInfo; DELETE FROM TouchedFile; DELETE FROM KeptRelease;"
                                        "INSERT INTO KeptResInfo SELECT * FROM ResInfo");
                    mSqlTool.ExecuteCmd(
                        "INSERT INTO KeptRelease(Version, Started, Target, Mixed, Stage) VALUES (?, ?, ?, ?, ?)",
                        {std::int64_t{fresh->version}, std::int64_t{fresh->started}, std::int64_t{fresh->target},
                         std::int64_t{fresh->wasBetween}, std::int64_t{static_cast<int>(fresh->stage)}});
                }
                // Just the current rows go here. The files stay on disk, since going back to the
                // kept release needs them; ProveRelease removes them later.
                for (const std::string& bundle : dropped)
                    mSqlTool.ExecuteCmd("DELETE FROM ResInfo WHERE BundleName = ?", {bundle});
                mSqlTool.ExecuteCmd("RELEASE keep");
            } catch (const Error&) {
                Attempt("Cannot undo a failed keeping:",
                        [&] { mSqlTool.ExecuteCmd("ROLLBACK TO keep; RELEASE keep"); });
                throw;
            }
            for (const std::string& bundle : dropped) {
                Unindex(bundle);
                Log::Info("{} has left the release: its download goes once the release has started", bundle);
            }
        });
    }

    // Answers the same question as Keep without changing a row, so that KeepRelease can stop
    // before it clears or copies files.
    bool AnyDropped(const std::function<bool(std::string_view)>& isListed) {
        const std::lock_guard lock(mLock);
        bool any = false;
        Attempt("Cannot read the rows:", [&] { any = !FindDropped(isListed).empty(); });
        return any;
    }

    // The UPDATE has no WHERE because KeptRelease holds at most one row. With no row it changes
    // nothing and still returns true.
    bool SetKeptTarget(int target) {
        const std::lock_guard lock(mLock);
        return Attempt("Cannot keep the release:",
                       [&] { mSqlTool.ExecuteCmd("UPDATE KeptRelease SET Target = ?", {std::int64_t{target}}); });
    }

    // Callers store the stage before they touch files, since the stored stage is what
    // FinishKeptRelease goes by at the next start.
    bool SetKeptStage(KeptStage stage) {
        const std::lock_guard lock(mLock);
        return Attempt("Cannot keep the release:", [&] {
            mSqlTool.ExecuteCmd("UPDATE KeptRelease SET Stage = ?", {std::int64_t{static_cast<int>(stage)}});
        });
    }

    /// The files of downloads, as FileList compares paths, with one spelling of each: those of the kept rows, or
    /// those of the current rows, or those that the release being tried has written.
    std::map<std::string, std::string> GetFiles(std::string_view table) {
        // The table name becomes part of the SQL text, because SQLite cannot bind a name as a
        // parameter; pass fixed names, not outside input. TouchedFile has no Version column, so it
        // needs its own query. For the other tables, Version > 0 leaves out rows of packaged
        // copies, whose files do not lie in the download folder.
        const std::lock_guard lock(mLock);
        std::map<std::string, std::string> files;
        Attempt("Cannot read the kept release:", [&] {
            const std::string sql = table == "TouchedFile"
                                        ? std::string("SELECT FilePath FROM TouchedFile")
                                        : fmt::format("SELECT FilePath FROM {} WHERE Version > 0", table);
            for (const auto rows = mSqlTool.ExecuteQuery(sql); rows->Read();)
                files.emplace(FileList::FileKey(rows->GetString(0)), rows->GetString(0));
        });
        return files;
    }

    /// Makes the kept rows the current ones, or only forgets them; in one step.
    bool EndKept(bool restore) {
        // Deleting the KeptRelease row is what ends the change of release. It shares a savepoint
        // with the restored rows, so a kill or an error cannot leave the old rows current with the
        // release still marked as kept, or the reverse.
        const std::lock_guard lock(mLock);
        return Attempt("Cannot end the kept release:", [&] {
            mSqlTool.ExecuteCmd("SAVEPOINT endkept");
            try {
                if (restore)
                    mSqlTool.ExecuteCmd("DELETE FROM ResInfo; INSERT INTO ResInfo SELECT * FROM KeptResInfo");
                mSqlTool.ExecuteCmd("DELETE FROM KeptResInfo; DELETE FROM TouchedFile; DELETE FROM KeptRelease");
                mSqlTool.ExecuteCmd("RELEASE endkept");
            } catch (const Error&) {
                Attempt("Cannot undo:", [&] { mSqlTool.ExecuteCmd("ROLLBACK TO endkept; RELEASE endkept"); });
                throw;
            }
            // The current rows may have been replaced as a whole, so the index is thrown away and
            // DeleteDownloadsAt reads it again at the next need.
            mFileOfDownload.clear();
            mDownloadsAtFile.clear();
            mIndexed = false;
        });
    }

    // Records where a bundle's copy is, replacing its former row. For a download, the rows of
    // other bundles at the same file go too, since the file now holds this bundle's content: if
    // "a" and "b" are both recorded at x.ab and "a" is written there again, the row of "b" is
    // deleted.
    bool WriteRow(std::string_view bundleName, std::string_view filePath, std::string_view crc, std::int64_t version) {
        const std::lock_guard lock(mLock);
        return Attempt("Update DB Fail!", [&] {
            const std::string file = FileList::FileKey(filePath);
            // One step, so that a failure leaves the rows that were at the file.
            mSqlTool.ExecuteCmd("SAVEPOINT record");
            try {
                // A packaged copy occupies no file in the download folder, so recording one
                // displaces no other bundle.
                const std::vector<std::string> gone =
                    version > 0 ? DeleteDownloadsAt(file, bundleName) : std::vector<std::string>();
                mSqlTool.ExecuteCmd("REPLACE INTO ResInfo(BundleName, FilePath, Crc, Version) VALUES (?, ?, ?, ?)",
                                    {bundleName, filePath, crc, version});
                mSqlTool.ExecuteCmd("RELEASE record");
                ForgetRows(gone);
            } catch (const Error&) {
                Attempt("Cannot undo a failed record:",
                        [&] { mSqlTool.ExecuteCmd("ROLLBACK TO record; RELEASE record"); });
                throw;
            }
            // The bundle may have moved or turned from a download into a packaged copy, so its old
            // index entry goes in either case. DeleteDownloadsAt has already filled the index when
            // a download is added here.
            Unindex(std::string(bundleName));
            if (version > 0)
                Index(std::string(bundleName), file);
        });
    }

    bool DeleteRow(std::string_view bundleName) {
        const std::lock_guard lock(mLock);
        return Attempt("Forget download Fail!", [&] {
            mSqlTool.ExecuteCmd("DELETE FROM ResInfo WHERE BundleName = ?", {bundleName});
            Unindex(std::string(bundleName));
        });
    }

    // Empties the tables but keeps them and the open connection, so the database can be written
    // again without CreateDB.
    bool DeleteAll() {
        const std::lock_guard lock(mLock);
        return Attempt("DROP DB Fail!", [&] {
            mSqlTool.ExecuteCmd("DELETE FROM ResInfo; DELETE FROM KeptResInfo; DELETE FROM TouchedFile;"
                                "DELETE FROM KeptRelease");
            mFileOfDownload.clear();
            mDownloadsAtFile.clear();
            mIndexed = false;
        });
    }

private:
    // Turns an Error into a log line and false; other exceptions pass through. It takes no lock,
    // as its callers already hold mLock, and this also lets it be nested inside a catch block to
    // guard a rollback.
    bool Attempt(std::string_view failureText, const std::function<void()>& step) {
        try {
            step();
            return true;
        } catch (const Error& failure) {
            Log::Error("{} {}", failureText, failure.what());
            return false;
        }
    }

    /// The downloaded bundles that a release does not list.
    std::vector<std::string> FindDropped(const std::function<bool(std::string_view)>& isListed) {
        std::vector<std::string> dropped;
        for (const auto rows = mSqlTool.ExecuteQuery("SELECT BundleName FROM ResInfo WHERE Version > 0"); rows->Read();)
            if (std::string bundle = rows->GetString(0); !isListed(bundle))
                dropped.push_back(std::move(bundle));
        return dropped;
    }

    /// Deletes the rows of the downloads at a file but the one of `keep`, and names them.
    std::vector<std::string> DeleteDownloadsAt(const std::string& file, std::string_view keep) {
        // The first write pays for reading all download rows; later ones find the bundles at a
        // file without a query. Whatever changes ResInfo afterwards must update the index or reset
        // mIndexed, or rows at a shared file would be missed.
        if (!mIndexed) {
            for (const auto rows = mSqlTool.ExecuteQuery("SELECT BundleName, FilePath FROM ResInfo WHERE Version > 0");
                 rows->Read();)
                Index(rows->GetString(0), FileList::FileKey(rows->GetString(1)));
            mIndexed = true;
        }
        // Names are collected first and the index left alone, since the caller may still roll
        // back. It passes the result to ForgetRows once the deletion holds.
        std::vector<std::string> found;
        if (const auto there = mDownloadsAtFile.find(file); there != mDownloadsAtFile.end())
            for (const std::string& bundle : there->second)
                if (bundle != keep)
                    found.push_back(bundle);
        for (const std::string& bundle : found)
            mSqlTool.ExecuteCmd("DELETE FROM ResInfo WHERE BundleName = ?", {bundle});
        return found;
    }

    // Keeps both maps in step. Moving "a" from x.ab to y.ab first takes it out of the set for
    // x.ab, then adds it to the one for y.ab, so a bundle is at one file at a time.
    void Index(const std::string& bundle, const std::string& file) {
        Unindex(bundle);
        mFileOfDownload[bundle] = file;
        mDownloadsAtFile[file].insert(bundle);
    }

    // Does nothing for an unknown bundle, which is also the case while the index has not been
    // read. A file's set goes with its last bundle, so the map does not gather empty sets.
    void Unindex(const std::string& bundle) {
        const auto known = mFileOfDownload.find(bundle);
        if (known == mFileOfDownload.end())
            return;
        if (const auto there = mDownloadsAtFile.find(known->second); there != mDownloadsAtFile.end()) {
            there->second.erase(bundle);
            if (there->second.empty())
                mDownloadsAtFile.erase(there);
        }
        mFileOfDownload.erase(known);
    }

    /// After the rows of downloads at another's file are gone.
    void ForgetRows(const std::vector<std::string>& bundles) {
        if (bundles.empty())
            return;
        for (const std::string& bundle : bundles) {
            Unindex(bundle);
            Log::Info("The download of {} is no longer recorded: another bundle is saved at its file", bundle);
        }
        // The path and checksum maps of AssetPathCache have no lock, so this thread does not touch
        // them. It leaves the names here, and the next look-up takes them through DropVacated.
        const std::lock_guard lock(mVacatedLock);
        mVacated.insert(mVacated.end(), bundles.begin(), bundles.end());
        mAnyVacated = true;
    }

public:
    /// The bundles whose rows ForgetRows has removed since the last call. Never waits for a commit.
    std::vector<std::string> TakeVacated() {
        // The flag spares a look-up the mutex in the usual case of nothing to take. Names added
        // just after this test are found by the next call.
        if (!mAnyVacated)
            return {};
        const std::lock_guard lock(mVacatedLock);
        // Cleared under the same lock that ForgetRows holds while adding names and setting the
        // flag, so a name cannot be left behind with the flag down.
        mAnyVacated = false;
        return std::exchange(mVacated, {});
    }

private:
    // Guards the connection and the index maps. The public methods that use them lock it and the
    // private helpers expect it held, so a helper that locked it again would deadlock.
    std::mutex mLock;
    SqliteTool mSqlTool;
    // Separate from mLock so that TakeVacated need not wait for a commit. ForgetRows takes it
    // while holding mLock; code that took the two in the opposite order could deadlock.
    std::mutex mVacatedLock;
    std::vector<std::string> mVacated;
    std::atomic<bool> mAnyVacated = false;
    /// The file of each download's row, as FileList compares paths, and the other way round; read at the first write.
    std::unordered_map<std::string, std::string> mFileOfDownload;
    std::unordered_map<std::string, std::set<std::string>> mDownloadsAtFile;
    bool mIndexed = false;
};

// If the packaged list is absent, empty or cannot be unzipped, no packaged copies are added, and
// GetBundlePath falls back to using the bundle name as the path.
void AssetPathCache::InitFileList() {
    const Bytes compressed = FileUtils::GetFileData(GetFileListPath());
    const std::optional<Bytes> text = compressed.empty() ? std::nullopt : ZipUtility::UnzipData(compressed);
    if (!text)
        return;
    for (const FileListEntry& entry : FileList::Parse(AsText(*text)))
        mPackagedCopies.emplace(entry.bundleName, Copy{std::string(entry.filePath), std::string(entry.crc)});
}

std::string AssetPathCache::GetFileListPath() const {
    return AssetConfig::GetStreamingAssetsPath().append(FileList::kPackagedName);
}

// An empty result is returned without being saved, so a missing packaged list does not overwrite
// the script list saved earlier.
Bytes AssetPathCache::InitScriptList() {
    Bytes list = FileUtils::GetFileData(AssetConfig::GetStreamingAssetsPath() + ScriptList::GetPackagedName());
    if (!list.empty())
        ScriptList::Save(list);
    return list;
}

// Opens the database once; later calls return at the first test. Without a database the class
// still works from the packaged list, which is why the other methods test mDatabase.
void AssetPathCache::InitDB() {
    if (mDatabase)
        return;
    // The database would be written into whatever a link at its name or its journal's led to, or another name of the
    // same file. It only tells what has been
    // downloaded, so a new one costs no more than fetching those files again. Where a link cannot go, there is no
    // database: the packaged copies serve, and downloads are not recorded.
    const std::string path = AssetConfig::GetPersistentDataPath().append(kDbName);
    OwnFiles::Claim(path);
    if (std::error_code failure; IsLinkOrSharedFile(path)) {
        if (!std::filesystem::remove(path, failure))
            return Log::Error("{} is a link, or a file with other names, and cannot be removed: {}; it is not opened",
                              path, failure.message());
        Log::Warning("{} was a link, or a file with other names, and is replaced", path);
    }
    // SQLite writes journal files beside the database, so links at their names are dealt with
    // before the file is opened.
    if (!SqliteTool::RemoveLinksAtJournals(path))
        return Log::Error("{} is not opened", path);
    mDatabase = std::make_shared<Database>(path);
    CreateDB();
}

void AssetPathCache::CreateDB() {
    if (!mDatabase)
        return;
    mDatabase->Execute("Create DB Fail!", "CREATE TABLE IF NOT EXISTS ResInfo(BundleName char(256),FilePath char(256),"
                                          "Crc char(256), Version int,PRIMARY KEY (BundleName))");
    // The release before the one being tried: its rows as they were, its version, and the files that the new one
    // writes. At most one row in KeptRelease.
    mDatabase->Execute(
        "Create DB Fail!",
        "CREATE TABLE IF NOT EXISTS KeptResInfo(BundleName char(256),FilePath char(256),"
        "Crc char(256), Version int,PRIMARY KEY (BundleName));"
        "CREATE TABLE IF NOT EXISTS KeptRelease(Version int, Started int, Target int, Mixed int, Stage int);"
        "CREATE TABLE IF NOT EXISTS TouchedFile(FileKey text PRIMARY KEY, FilePath text)");
    // Has to follow the creation of the tables it reads, and comes before this method returns, so
    // that callers do not resolve paths from a half-finished change of release.
    FinishKeptRelease();
}

void AssetPathCache::DropDB() {
    if (mDatabase)
        mDatabase->DeleteAll();
}

// Erases what the maps still say about bundles whose rows were displaced by another download.
// GetBundlePath and GetFileCrc call it first; otherwise they could answer with a file that now
// holds another bundle.
void AssetPathCache::DropVacated() {
    for (const std::string& bundle : mDatabase ? mDatabase->TakeVacated() : std::vector<std::string>()) {
        mBundlePathMap.erase(bundle);
        if (mCrcDic)
            mCrcDic->erase(bundle);
    }
}

// Looks in the map, then the database, then the packaged list. A bundle that none of them knows
// gets its own name below the streaming assets folder, and this guess is not stored, so a later
// call searches again.
std::string AssetPathCache::GetBundlePath(std::string_view bundleName) {
    DropVacated();
    if (const std::string* known = FindValue(mBundlePathMap, bundleName))
        return *known;
    std::string path;
    if (mDatabase)
        mDatabase->Query("SELECT FilePath, Version FROM ResInfo WHERE BundleName = ?", {bundleName},
                         [&](const SqliteReader& row) { path = PathOfCopy(row.GetString(0), row.GetInt32(1)); });
    if (const Copy* packaged = FindValue(mPackagedCopies, bundleName); packaged && path.empty())
        path = PathOfCopy(packaged->filePath, 0);
    if (path.empty())
        return PathOfCopy(bundleName, 0);
    mBundlePathMap.emplace(bundleName, path);
    return path;
}

// The first call with a database reads all rows at once, so checking a long list costs one query.
// A recorded checksum wins over the packaged one; null means that neither knows the bundle. The
// pointer leads into a map that later calls may erase from or reset, so it should not be held
// across them.
const std::string* AssetPathCache::GetFileCrc(std::string_view bundleName) {
    DropVacated();
    if (mDatabase && !mCrcDic) {
        mCrcDic.emplace();
        mDatabase->Query("SELECT BundleName, FilePath, Crc, Version FROM ResInfo", {}, [this](const SqliteReader& row) {
            mCrcDic->emplace(row.GetString(0), Copy{row.GetString(1), row.GetString(2), row.GetInt32(3)});
        });
    }
    if (const Copy* recorded = mDatabase ? FindValue(*mCrcDic, bundleName) : nullptr)
        return &recorded->crc;
    const Copy* packaged = FindValue(mPackagedCopies, bundleName);
    return packaged ? &packaged->crc : nullptr;
}

// Tells whether the copy in use has this checksum and, if it is a download, lies at this file. The
// same content recorded at another path gives false, while a packaged copy gives true whatever
// filePath is.
bool AssetPathCache::IsCopyOf(std::string_view bundleName, std::string_view filePath, std::string_view crc) {
    // This call also loads mCrcDic when there is a database, which the dereference further down
    // depends on.
    const std::string* known = GetFileCrc(bundleName);
    if (!known || *known != crc)
        return false;
    // A packaged copy is read from where the package has it, wherever a list would put a download.
    const Copy* recorded = mDatabase ? FindValue(*mCrcDic, bundleName) : nullptr;
    return !recorded || recorded->version <= 0 || FileList::FileKey(recorded->filePath) == FileList::FileKey(filePath);
}

bool AssetPathCache::UpdateDBCache(std::string_view bundleName, std::string_view filePath, std::string_view crc,
                                   int version) {
    // Set before the row is written and whether or not that succeeds, so this run uses the new
    // path. The result tells only whether the database has it too.
    SetBundlePath(bundleName, filePath, version);
    return mDatabase && mDatabase->WriteRow(bundleName, filePath, crc, version);
}

// Drops a bundle's download so that its packaged copy is used again. Returns false if no download
// is recorded or its row cannot be deleted; once the row is gone it returns true, even if the file
// could not be removed.
bool AssetPathCache::ForgetDownload(std::string_view bundleName) {
    std::optional<std::string> filePath;
    if (mDatabase)
        mDatabase->Query("SELECT FilePath, Version FROM ResInfo WHERE BundleName = ?", {bundleName},
                         [&](const SqliteReader& row) {
                             if (row.GetInt32(1) > 0)
                                 filePath = row.GetString(0);
                         });
    if (!filePath)
        return false;
    // The note first: should the rest be cut short, the next update still compares.
    kBetweenVersions.Set();
    // The row before the file: a row without its file would still count as a download.
    if (!mDatabase->DeleteRow(bundleName)) {
        Log::Error("The downloaded copy of {} cannot be forgotten, and stays", bundleName);
        return false;
    }
    const bool removed = RemoveFileBelow(AssetConfig::GetPersistentDataPath(), *filePath);
    if (const auto known = mBundlePathMap.find(bundleName); known != mBundlePathMap.end())
        mBundlePathMap.erase(known);
    // Reset as a whole, so the next GetFileCrc reads the rows again without this one.
    mCrcDic.reset();
    Log::Warning("The downloaded copy of {} is forgotten{}; its packaged copy serves", bundleName,
                 removed ? "" : fmt::format(", but no file {} was removed", *filePath));
    return true;
}

// Packs the database work around saving a file into three steps: clear other bundles' rows from
// it, set aside the kept release's copy, and write the new row. The lambdas hold copies of the
// strings and share ownership of the database, so they can run later on another thread. With no
// database the middle step succeeds and the other two return false.
AssetPathCache::PendingRecord AssetPathCache::PrepareRecord(std::string bundleName, std::string filePath,
                                                            std::string crc) const {
    return {
        [=, database = mDatabase] { return database && database->Vacate(bundleName, filePath); },
        [=, database = mDatabase] { return !database || KeepFileOfKeptRelease(*database, filePath); },
        [=, database = mDatabase] { return database && database->WriteRow(bundleName, filePath, crc, kDownloaded); }};
}

// Called before a download overwrites a file; false means that it must not be written. In the
// Proving stage the old release is being discarded, so nothing is set aside. In the Trying stage
// just the files that the kept rows list need it.
bool AssetPathCache::KeepFileOfKeptRelease(Database& database, const std::string& filePath) {
    const std::optional<KeptRelease> kept = database.GetKept();
    if (!kept || kept->stage == KeptStage::Proving)
        return true;
    if (kept->stage == KeptStage::FallingBack) {
        Log::Error("{} is not saved while the release before goes back in place", filePath);
        return false;
    }
    return !database.GetFiles("KeptResInfo").contains(FileList::FileKey(filePath)) ||
           KeptFiles::SetAside(AssetConfig::GetPersistentDataPath(), filePath);
}

// Prepares for trying newVersion by keeping the present release, and drops the rows of bundles the
// new one does not list. Returns true at once if there is no database or nothing would change.
bool AssetPathCache::KeepRelease(int newVersion, bool anyWanted,
                                 const std::function<bool(std::string_view)>& isListed) {
    if (!mDatabase)
        return true;
    std::optional<KeptRelease> fresh;
    if (const std::optional<KeptRelease> kept = mDatabase->GetKept()) {
        if (kept->stage != KeptStage::Trying)
            return false;
        // A release is already kept and stays the one to return to; just the target moves. If 7 is
        // kept while 8 is tried and 9 then appears, the target becomes 9 and a failure still leads
        // back to 7.
        if (kept->target != newVersion && !mDatabase->SetKeptTarget(newVersion))
            return false;
    } else if (!anyWanted && !mDatabase->AnyDropped(isListed)) {
        return true;
    } else {
        const std::string root = AssetConfig::GetPersistentDataPath();
        try {
            // What an earlier try left there is no part of the release that is here.
            KeptFiles::Clear(root);
            // Copied before the database marks the release as kept. A kill in between leaves a
            // stray copy, which the next attempt clears above.
            if (const std::optional<Bytes> list = ReadFile(ScriptList::GetSavePath()))
                WriteFileBelow(root, KeptFiles::PathOf(KeptFiles::kScriptListName), *list);
        } catch (const Error& failure) {
            Log::Error("The release that is here cannot be kept: {}", failure.what());
            return false;
        }
        UserRecord& record = UserRecord::Instance();
        // `started` falls back to the resource version when no start has been recorded: with
        // version 7 and no such record, both are 7.
        const int version = record.GetInt(kResVersionRecord);
        fresh = KeptRelease{version, record.GetInt(kStartedVersionRecord, version), newVersion,
                            kBetweenVersions.IsSet(), KeptStage::Trying};
    }
    bool changed = false;
    if (!mDatabase->Keep(fresh, anyWanted, isListed, changed))
        return false;
    if (fresh && changed)
        Log::Info("Release {} is kept whole until release {} has started", fresh->started, newVersion);
    // Dropped rows may turn a downloaded path back into a packaged one, so remembered paths and
    // checksums have to be looked up again.
    ForgetResolved();
    return true;
}

bool AssetPathCache::IsReleaseKept() const {
    return mDatabase && mDatabase->GetKept().has_value();
}

// Accepts the release being tried and discards what was kept for going back. It can be repeated:
// the stage is stored before the first removal, so FinishKeptRelease resumes it after a kill.
void AssetPathCache::ProveRelease() {
    const std::optional<KeptRelease> kept = mDatabase ? mDatabase->GetKept() : std::nullopt;
    // A release whose script list is still to come has not started with its own scripts.
    if (!kept || kept->stage == KeptStage::FallingBack || kAdoptionPending.IsSet())
        return;
    if (kept->stage != KeptStage::Proving && !mDatabase->SetKeptStage(KeptStage::Proving))
        return;
    const std::string root = AssetConfig::GetPersistentDataPath();
    const std::map<std::string, std::string> current = mDatabase->GetFiles("ResInfo");
    int removed = 0;
    // Takes both the old release's files and those written during the try, and removes the ones no
    // current download uses. If x.ab is in the kept rows and y.ab was touched, but just y.ab is
    // current, x.ab goes and y.ab stays.
    for (const char* table : {"KeptResInfo", "TouchedFile"})
        for (const auto& [file, path] : mDatabase->GetFiles(table))
            removed += !current.contains(file) && RemoveFileBelow(root, path);
    try {
        // A failure here returns with the stage still at Proving, so the next start tries the
        // cleaning again.
        KeptFiles::Clear(root);
    } catch (const Error& failure) {
        return Log::Error("{}", failure.what());
    }
    UserRecord::Instance().SetInt(kStartedVersionRecord, kept->target);
    if (mDatabase->EndKept(false))
        Log::Info("Release {} has started: release {} is no longer kept, and {} of its files that nothing lists are "
                  "removed",
                  kept->target, kept->started, removed);
}

// Puts the kept release back and returns true once its rows are current again. False means that
// there was nothing to go back to or that a step failed; in the latter case a stored FallingBack
// stage makes the next start repeat the work.
bool AssetPathCache::FallBackRelease() {
    const std::optional<KeptRelease> kept = mDatabase ? mDatabase->GetKept() : std::nullopt;
    if (!kept)
        return false;
    // Proving may already have removed files of the old release, so there is no way back from it,
    // and the proof is finished instead.
    if (kept->stage == KeptStage::Proving) {
        ProveRelease();
        return false;
    }
    // Marked first: a kill from here on has the next start finish going back before anything reads a file.
    if (kept->stage != KeptStage::FallingBack && !mDatabase->SetKeptStage(KeptStage::FallingBack))
        return false;
    const std::string root = AssetConfig::GetPersistentDataPath();
    const std::map<std::string, std::string> keptFiles = mDatabase->GetFiles("KeptResInfo");
    try {
        // A touched file gets its set-aside copy back. Where none is put back, the file is removed
        // if the kept release does not list it, since it then belongs to the failed one; a listed
        // file is left where it is.
        for (const auto& [file, path] : mDatabase->GetFiles("TouchedFile"))
            if (!KeptFiles::PutBack(root, path) && !keptFiles.contains(file))
                RemoveFileBelow(root, path);
        // No copy of the script list means that KeepRelease found none to save, so the failed
        // release's list is removed rather than left to serve with the old bundles.
        if (const std::optional<Bytes> list = ReadFile(root + KeptFiles::PathOf(KeptFiles::kScriptListName)))
            WriteFile(ScriptList::GetSavePath(), *list);
        else
            std::remove(ScriptList::GetSavePath().c_str());
    } catch (const Error& failure) {
        Log::Error("Release {} cannot be put back in place: {}", kept->started, failure.what());
        return false;
    }
    // The version records and flags are set before EndKept deletes the row they come from, so a
    // start after a kill can set them again. The failed version is noted as well, so that it can
    // be told from one not yet tried.
    UserRecord::Instance().SetInt(kResVersionRecord, kept->version);
    UserRecord::Instance().SetInt(kFailedVersionRecord, kept->target);
    kAdoptionPending.Clear();
    if (kept->wasBetween)
        kBetweenVersions.Set();
    else
        kBetweenVersions.Clear();
    if (!mDatabase->EndKept(true))
        return false;
    try {
        // A failure is just a warning here: the old release already serves, and KeepRelease clears
        // the same folder before it keeps another.
        KeptFiles::Clear(root);
    } catch (const Error& failure) {
        Log::Warning("{}", failure.what());
    }
    ForgetResolved();
    Log::Warning("Release {} cannot start: release {}, kept whole, serves again, and release {} is not tried again",
                 kept->target, kept->started, kept->target);
    return true;
}

// Resumes a change that was cut short, in the direction its stored stage gives. The Trying stage
// is left alone, because the new release has neither started nor failed yet.
void AssetPathCache::FinishKeptRelease() {
    const std::optional<KeptRelease> kept = mDatabase ? mDatabase->GetKept() : std::nullopt;
    if (kept && kept->stage == KeptStage::FallingBack)
        FallBackRelease();
    else if (kept && kept->stage == KeptStage::Proving)
        ProveRelease();
}

// For changes that touch many rows at once. Both maps are filled again by the look-ups.
void AssetPathCache::ForgetResolved() {
    mBundlePathMap.clear();
    mCrcDic.reset();
}

void AssetPathCache::SetBundlePath(std::string_view bundleName, std::string_view filePath, int version) {
    mBundlePathMap[std::string(bundleName)] = PathOfCopy(filePath, version);
}

} // namespace vantor
