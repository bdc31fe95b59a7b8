#include "resources/assets/AssetPathCache.h"

#include "base/Error.h"
#include "base/FolderBelow.h"
#include "base/Log.h"
#include "core/io/FileUtils.h"
#include "core/io/SqliteTool.h"
#include "core/io/ZipUtility.h"
#include "resources/assets/AssetConfig.h"
#include "resources/lists/FileList.h"
#include "resources/lists/ScriptList.h"
#include "resources/update/UpdateNote.h"

#include <filesystem>
#include <mutex>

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
        try {
            const std::lock_guard lock(mLock);
            return mSqlTool.ExecuteCmd(sql, values);
        } catch (const Error& failure) {
            Log::Error("{} {}", failureText, failure.what());
            return false;
        }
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

    bool WriteRow(std::string_view bundleName, std::string_view filePath, std::string_view crc, std::int64_t version) {
        return Execute("Update DB Fail!",
                       "REPLACE INTO ResInfo(BundleName, FilePath, Crc, Version) VALUES (?, ?, ?, ?)",
                       {bundleName, filePath, crc, version});
    }

private:
    std::mutex mLock;
    SqliteTool mSqlTool;
};

void AssetPathCache::InitFileList() {
    const Bytes compressed = FileUtils::GetFileData(GetFileListPath());
    const std::optional<Bytes> text = compressed.empty() ? std::nullopt : ZipUtility::UnzipData(compressed);
    if (!text)
        return;
    for (const FileListEntry& entry : FileList::Parse(AsText(*text)))
        mPackagedCopies.emplace(entry.bundleName, PackagedCopy{std::string(entry.filePath), std::string(entry.crc)});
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
    // The database would be written wherever a link at its name or its journal's led. It only tells what has been
    // downloaded, so a new one costs no more than fetching those files again.
    const std::string path = AssetConfig::GetPersistentDataPath().append(kDbName);
    if (std::error_code ignored; std::filesystem::is_symlink(std::filesystem::symlink_status(path, ignored))) {
        Log::Warning("{} was a link, and is replaced", path);
        std::filesystem::remove(path, ignored);
    }
    SqliteTool::RemoveLinksAtJournals(path);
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
        mDatabase->Execute("DROP DB Fail!", "DELETE FROM ResInfo");
}

std::string AssetPathCache::GetBundlePath(std::string_view bundleName) {
    if (const std::string* known = FindValue(mBundlePathMap, bundleName))
        return *known;
    std::string path;
    if (mDatabase)
        mDatabase->Query("SELECT FilePath, Version FROM ResInfo WHERE BundleName = ?", {bundleName},
                         [&](const SqliteReader& row) { path = PathOfCopy(row.GetString(0), row.GetInt32(1)); });
    if (const PackagedCopy* packaged = FindValue(mPackagedCopies, bundleName); packaged && path.empty())
        path = PathOfCopy(packaged->filePath, 0);
    if (path.empty())
        return PathOfCopy(bundleName, 0);
    mBundlePathMap.emplace(bundleName, path);
    return path;
}

const std::string* AssetPathCache::GetFileCrc(std::string_view bundleName) {
    if (mDatabase && !mCrcDic) {
        mCrcDic.emplace();
        mDatabase->Query("SELECT BundleName, Crc FROM ResInfo", {},
                         [this](const SqliteReader& row) { mCrcDic->emplace(row.GetString(0), row.GetString(1)); });
    }
    if (const std::string* downloaded = mDatabase ? FindValue(*mCrcDic, bundleName) : nullptr)
        return downloaded;
    const PackagedCopy* packaged = FindValue(mPackagedCopies, bundleName);
    return packaged ? &packaged->crc : nullptr;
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
    mDatabase->Execute("Forget download Fail!", "DELETE FROM ResInfo WHERE BundleName = ?", {bundleName});
    RemoveFileBelow(AssetConfig::GetPersistentDataPath(), *filePath);
    if (const auto known = mBundlePathMap.find(bundleName); known != mBundlePathMap.end())
        mBundlePathMap.erase(known);
    mCrcDic.reset();
    Log::Warning("The downloaded copy of {} is forgotten; the one from before it serves", bundleName);
    return true;
}

std::function<bool()> AssetPathCache::PrepareRecord(std::string bundleName, std::string filePath,
                                                    std::string crc) const {
    return [=, database = mDatabase] { return database && database->WriteRow(bundleName, filePath, crc, kDownloaded); };
}

void AssetPathCache::SetBundlePath(std::string_view bundleName, std::string_view filePath, int version) {
    mBundlePathMap[std::string(bundleName)] = PathOfCopy(filePath, version);
}

} // namespace vantor
