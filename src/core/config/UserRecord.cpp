#include "core/config/UserRecord.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/OwnFiles.h"
#include "base/Text.h"
#include "engine/world/Application.h"

#include <cstdio>
#include <filesystem>

namespace vantor {

void UserRecord::InitDB() {
    if (mSqlTool)
        return;
    mPath = fmt::format("{}/{}", engine::Application::GetSavePath(), mDbName);
    mSqlTool.emplace();
    OwnFiles::Claim(mPath);
    if (IsLinkOrSharedFile(mPath))
        MoveLinkAside();
    if (IsLinkOrSharedFile(mPath) || !SqliteTool::RemoveLinksAtJournals(mPath))
        return; // Said already; the values then live until the process ends.
    mSqlTool->OpenDB("URI=file:" + mPath);
    try {
        mSqlTool->ExecuteCmd(
            "CREATE TABLE IF NOT EXISTS ClientInfo(ClientKey char(512),ClientValue char(512),PRIMARY KEY (ClientKey))");
    } catch (const Error& failure) {
        Log::Error("Create ClientInfo DB Fail! {}", failure.what());
    }
}

// A link at the record's name, or another name of the same file, would have the player's values written into a file
// that is not the record's own, and refusing it would make every start a first one. Whoever made it may want it, so
// the name itself is moved aside, and what it leads to is never touched. This is said even with the log off, since the
// player's progress starts again.
void UserRecord::MoveLinkAside() const {
    std::string aside;
    std::error_code failure;
    for (int number = 1; aside.empty() || std::filesystem::exists(std::filesystem::symlink_status(aside, failure));
         ++number)
        aside = fmt::format("{}.link-{}", mPath, number);
    std::filesystem::rename(mPath, aside, failure);
    const std::string notice =
        failure ? fmt::format("UserRecord: {} is a link, or a file with other names, and cannot be moved aside ({}), "
                              "so it is not opened",
                              mPath, failure.message())
                : fmt::format(
                      "UserRecord: {} was a link, or a file with other names; it is now {}, and a new record starts",
                      mPath, aside);
    if (Log::IsEnabled())
        Log::Warning("{}", notice);
    else
        fmt::print(stderr, "[warning] {}\n", notice);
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
