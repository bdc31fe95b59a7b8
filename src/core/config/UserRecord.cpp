#include "core/config/UserRecord.h"

#include "base/Error.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/world/Application.h"

#include <filesystem>

namespace vantor {

void UserRecord::InitDB() {
    if (mSqlTool)
        return;
    // A link at the record's name would have the player's values written wherever it leads. Whoever made it may
    // want it, so it stays and the record is refused: the values then live until the process ends. A journal is the
    // record's own scratch file, so a link in its place goes.
    const std::string path = fmt::format("{}/{}", engine::Application::GetSavePath(), mDbName);
    SqliteTool::RemoveLinksAtJournals(path);
    mSqlTool.emplace();
    std::error_code ignored;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, ignored))) {
        Log::Error("UserRecord: {} is a link, and is not opened", path);
        return;
    }
    mSqlTool->OpenDB("URI=file:" + path);
    try {
        mSqlTool->ExecuteCmd(
            "CREATE TABLE IF NOT EXISTS ClientInfo(ClientKey char(512),ClientValue char(512),PRIMARY KEY (ClientKey))");
    } catch (const Error& failure) {
        Log::Error("Create ClientInfo DB Fail! {}", failure.what());
    }
}

void UserRecord::CloseDB() {
    if (mSqlTool)
        SaveAgain();
    mSqlTool.reset();
}

std::optional<std::string> UserRecord::GetRecord(std::string_view key) {
    if (const std::string* cached = FindValue(mRecordMap, key))
        return *cached;
    if (!mSqlTool)
        return std::nullopt;
    try {
        const auto rows = mSqlTool->ExecuteQuery("SELECT ClientValue FROM ClientInfo WHERE ClientKey = ?", {key});
        if (rows->Read())
            return mRecordMap[std::string(key)] = rows->GetString(0);
    } catch (const Error& failure) {
        Log::Error("UserRecord: cannot read '{}': {}", key, failure.what());
    }
    return std::nullopt;
}

void UserRecord::SetRecord(std::string_view key, std::string_view value) {
    mRecordMap[std::string(key)] = value;
    if (!mSqlTool)
        return;
    if (Save(key, value)) {
        mUnsaved.erase(std::string(key));
        SaveAgain();
    } else {
        mUnsaved[std::string(key)] = value;
    }
}

bool UserRecord::Save(std::string_view key, std::string_view value) {
    try {
        return mSqlTool->ExecuteCmd("REPLACE INTO ClientInfo(ClientKey, ClientValue) VALUES(?, ?)", {key, value});
    } catch (const Error& failure) {
        Log::Error("UserRecord: cannot save '{}': {}", key, failure.what());
        return false;
    }
}

// Stops at the first failure, since each may mean a long wait for a locked file.
void UserRecord::SaveAgain() {
    while (!mUnsaved.empty() && Save(mUnsaved.begin()->first, mUnsaved.begin()->second))
        mUnsaved.erase(mUnsaved.begin());
}

std::string UserRecord::GetString(std::string_view key, std::string_view fallback) {
    return GetRecord(key).value_or(std::string(fallback));
}

int UserRecord::GetInt(std::string_view key, int fallback) {
    return ParseNumber<int>(GetString(key)).value_or(fallback);
}

bool UserRecord::GetBool(std::string_view key, bool fallback) {
    return ParseBool(GetString(key)).value_or(fallback);
}

} // namespace vantor
