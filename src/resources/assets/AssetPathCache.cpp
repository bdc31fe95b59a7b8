#include "resources/assets/AssetPathCache.h"

#include "base/Error.h"
#include "base/Log.h"
#include "core/io/FileUtils.h"
#include "core/io/ZipUtility.h"
#include "resources/assets/AssetConfig.h"
#include "resources/lists/FileList.h"
#include "resources/lists/ScriptList.h"

namespace vantor {
namespace {

std::string PathOfCopy(std::string_view filePath, int version) {
    return (version > 0 ? AssetConfig::GetPersistentDataPath() : AssetConfig::GetStreamingAssetsPath())
        .append(filePath);
}

} // namespace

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
    if (mSqlTool)
        return;
    mSqlTool.emplace().OpenDB(fmt::format("URI=file:{}{}", AssetConfig::GetPersistentDataPath(), kDbName));
    CreateDB();
}

void AssetPathCache::CreateDB() {
    Execute("Create DB Fail!", "CREATE TABLE IF NOT EXISTS ResInfo(BundleName char(256),FilePath char(256),"
                               "Crc char(256), Version int,PRIMARY KEY (BundleName))");
}

void AssetPathCache::DropDB() {
    Execute("DROP DB Fail!", "DELETE FROM ResInfo");
}

std::string AssetPathCache::GetBundlePath(std::string_view bundleName) {
    if (const std::string* known = FindValue(mBundlePathMap, bundleName))
        return *known;
    std::string path;
    Query("SELECT FilePath, Version FROM ResInfo WHERE BundleName = ?", {bundleName},
          [&](const SqliteReader& row) { path = PathOfCopy(row.GetString(0), row.GetInt32(1)); });
    if (const PackagedCopy* packaged = FindValue(mPackagedCopies, bundleName); packaged && path.empty())
        path = PathOfCopy(packaged->filePath, 0);
    if (path.empty())
        return PathOfCopy(bundleName, 0);
    mBundlePathMap.emplace(bundleName, path);
    return path;
}

const std::string* AssetPathCache::GetFileCrc(std::string_view bundleName) {
    if (mSqlTool && !mCrcDic) {
        mCrcDic.emplace();
        Query("SELECT BundleName, Crc FROM ResInfo", {},
              [this](const SqliteReader& row) { mCrcDic->emplace(row.GetString(0), row.GetString(1)); });
    }
    if (const std::string* downloaded = mSqlTool ? FindValue(*mCrcDic, bundleName) : nullptr)
        return downloaded;
    const PackagedCopy* packaged = FindValue(mPackagedCopies, bundleName);
    return packaged ? &packaged->crc : nullptr;
}

bool AssetPathCache::UpdateDBCache(std::string_view bundleName, std::string_view filePath, std::string_view crc,
                                   int version) {
    mBundlePathMap[std::string(bundleName)] = PathOfCopy(filePath, version);
    return Execute("Update DB Fail!", "REPLACE INTO ResInfo(BundleName, FilePath, Crc, Version) VALUES (?, ?, ?, ?)",
                   {bundleName, filePath, crc, std::int64_t{version}});
}

bool AssetPathCache::Execute(std::string_view failureText, std::string_view sql, const SqliteTool::Values& values) {
    try {
        return mSqlTool && mSqlTool->ExecuteCmd(sql, values);
    } catch (const Error& failure) {
        Log::Error("{} {}", failureText, failure.what());
        return false;
    }
}

void AssetPathCache::Query(std::string_view sql, const SqliteTool::Values& values,
                           const std::function<void(const SqliteReader&)>& takeRow) {
    if (!mSqlTool)
        return;
    try {
        for (const std::shared_ptr<SqliteReader> rows = mSqlTool->ExecuteQuery(sql, values); rows->Read();)
            takeRow(*rows);
    } catch (const Error& failure) {
        Log::Error("Cannot read {}: {}", kDbName, failure.what());
    }
}

} // namespace vantor
