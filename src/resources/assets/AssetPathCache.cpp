#include "resources/assets/AssetPathCache.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/FolderBelow.h"
#include "base/Log.h"
#include "base/OwnFiles.h"
#include "core/io/FileUtils.h"
#include "core/io/SqliteTool.h"
#include "core/io/ZipUtility.h"
#include "resources/assets/AssetConfig.h"
#include "resources/lists/FileList.h"
#include "resources/lists/ScriptList.h"
#include "resources/update/UpdateNote.h"

#include <atomic>
#include <filesystem>
#include <mutex>
#include <set>
#include <unordered_map>

namespace vantor {
namespace {

std::string PathOfCopy(std::string_view filePath, int version) {
    return (version > 0 ? AssetConfig::GetPersistentDataPath() : AssetConfig::GetStreamingAssetsPath())
        .append(filePath);
}

} // namespace

/// The open database, which the save thread shares. A look-up that meets a commit waits for it.
class AssetPathCache::Database {
public:
    explicit Database(std::string_view path) { mSqlTool.OpenDB(fmt::format("URI=file:{}", path)); }

    bool Execute(std::string_view failureText, std::string_view sql, const SqliteTool::Values& values = {}) {
        const std::lock_guard lock(mLock);
        return Attempt(failureText, [&] { mSqlTool.ExecuteCmd(sql, values); });
    }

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

    bool Vacate(std::string_view filePath) {
        const std::lock_guard lock(mLock);
        return Attempt("Update DB Fail!", [&] { ForgetRows(DeleteDownloadsAt(FileList::FileKey(filePath), {})); });
    }

    bool WriteRow(std::string_view bundleName, std::string_view filePath, std::string_view crc, std::int64_t version) {
        const std::lock_guard lock(mLock);
        return Attempt("Update DB Fail!", [&] {
            const std::string file = FileList::FileKey(filePath);
            // One step, so that a failure leaves the rows that were at the file.
            mSqlTool.ExecuteCmd("SAVEPOINT record");
            try {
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

    bool DeleteAll() {
        const std::lock_guard lock(mLock);
        return Attempt("DROP DB Fail!", [&] {
            mSqlTool.ExecuteCmd("DELETE FROM ResInfo");
            mFileOfDownload.clear();
            mDownloadsAtFile.clear();
        });
    }

private:
    bool Attempt(std::string_view failureText, const std::function<void()>& step) {
        try {
            step();
            return true;
        } catch (const Error& failure) {
            Log::Error("{} {}", failureText, failure.what());
            return false;
        }
    }

    /// Deletes the rows of the downloads at a file but the one of `keep`, and names them.
    std::vector<std::string> DeleteDownloadsAt(const std::string& file, std::string_view keep) {
        if (!mIndexed) {
            for (const auto rows = mSqlTool.ExecuteQuery("SELECT BundleName, FilePath FROM ResInfo WHERE Version > 0");
                 rows->Read();)
                Index(rows->GetString(0), FileList::FileKey(rows->GetString(1)));
            mIndexed = true;
        }
        std::vector<std::string> found;
        if (const auto there = mDownloadsAtFile.find(file); there != mDownloadsAtFile.end())
            for (const std::string& bundle : there->second)
                if (bundle != keep)
                    found.push_back(bundle);
        for (const std::string& bundle : found)
            mSqlTool.ExecuteCmd("DELETE FROM ResInfo WHERE BundleName = ?", {bundle});
        return found;
    }

    void Index(const std::string& bundle, const std::string& file) {
        Unindex(bundle);
        mFileOfDownload[bundle] = file;
        mDownloadsAtFile[file].insert(bundle);
    }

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
        const std::lock_guard lock(mVacatedLock);
        mVacated.insert(mVacated.end(), bundles.begin(), bundles.end());
        mAnyVacated = true;
    }

public:
    /// The bundles whose rows ForgetRows has removed since the last call. Never waits for a commit.
    std::vector<std::string> TakeVacated() {
        if (!mAnyVacated)
            return {};
        const std::lock_guard lock(mVacatedLock);
        mAnyVacated = false;
        return std::exchange(mVacated, {});
    }

private:
    std::mutex mLock;
    SqliteTool mSqlTool;
    std::mutex mVacatedLock;
    std::vector<std::string> mVacated;
    std::atomic<bool> mAnyVacated = false;
    /// The file of each download's row, as FileList compares paths, and the other way round; read at the first write.
    std::unordered_map<std::string, std::string> mFileOfDownload;
    std::unordered_map<std::string, std::set<std::string>> mDownloadsAtFile;
    bool mIndexed = false;
};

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

Bytes AssetPathCache::InitScriptList() {
    Bytes list = FileUtils::GetFileData(AssetConfig::GetStreamingAssetsPath() + ScriptList::GetPackagedName());
    if (!list.empty())
        ScriptList::Save(list);
    return list;
}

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
    if (!SqliteTool::RemoveLinksAtJournals(path))
        return Log::Error("{} is not opened", path);
    mDatabase = std::make_shared<Database>(path);
    CreateDB();
}

void AssetPathCache::CreateDB() {
    if (mDatabase)
        mDatabase->Execute("Create DB Fail!",
                           "CREATE TABLE IF NOT EXISTS ResInfo(BundleName char(256),FilePath char(256),"
                           "Crc char(256), Version int,PRIMARY KEY (BundleName))");
}

void AssetPathCache::DropDB() {
    if (mDatabase)
        mDatabase->DeleteAll();
}

void AssetPathCache::DropVacated() {
    for (const std::string& bundle : mDatabase ? mDatabase->TakeVacated() : std::vector<std::string>()) {
        mBundlePathMap.erase(bundle);
        if (mCrcDic)
            mCrcDic->erase(bundle);
    }
}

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

bool AssetPathCache::IsCopyOf(std::string_view bundleName, std::string_view filePath, std::string_view crc) {
    const std::string* known = GetFileCrc(bundleName);
    if (!known || *known != crc)
        return false;
    // A packaged copy is read from where the package has it, wherever a list would put a download.
    const Copy* recorded = mDatabase ? FindValue(*mCrcDic, bundleName) : nullptr;
    return !recorded || recorded->version <= 0 || FileList::FileKey(recorded->filePath) == FileList::FileKey(filePath);
}

bool AssetPathCache::UpdateDBCache(std::string_view bundleName, std::string_view filePath, std::string_view crc,
                                   int version) {
    SetBundlePath(bundleName, filePath, version);
    return mDatabase && mDatabase->WriteRow(bundleName, filePath, crc, version);
}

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
    mCrcDic.reset();
    Log::Warning("The downloaded copy of {} is forgotten{}; the one from before it serves", bundleName,
                 removed ? "" : fmt::format(", but no file {} was removed", *filePath));
    return true;
}

AssetPathCache::PendingRecord AssetPathCache::PrepareRecord(std::string bundleName, std::string filePath,
                                                            std::string crc) const {
    return {
        [=, database = mDatabase] { return database && database->Vacate(filePath); },
        [=, database = mDatabase] { return database && database->WriteRow(bundleName, filePath, crc, kDownloaded); }};
}

void AssetPathCache::SetBundlePath(std::string_view bundleName, std::string_view filePath, int version) {
    mBundlePathMap[std::string(bundleName)] = PathOfCopy(filePath, version);
}

} // namespace vantor
