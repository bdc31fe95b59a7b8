#pragma once

#include "base/StringMap.h"
#include "core/Singleton.h"
#include "core/io/SqliteTool.h"

namespace vantor {

/// The player's lasting keys and values, in user2.qdb in the writable folder. A value is on disk when its setter
/// returns; while the database is closed, only the cache is read and written. Database failures are logged and not
/// passed on, so that a damaged file cannot keep the game from starting. A value that could not be written, as on a
/// full disk, is tried again after the next write that succeeds, and on closing. A link found at the record's name
/// is moved aside, so that the player's values are neither written where it leads nor lost at every start.
class UserRecord : public Singleton<UserRecord> {
public:
    void InitDB();
    void CloseDB();

    std::optional<std::string> GetRecord(std::string_view key);
    void SetRecord(std::string_view key, std::string_view value);

    /// The getters give `fallback` for a record that is absent or of another kind.
    std::string GetString(std::string_view key, std::string_view fallback = {});
    void SetString(std::string_view key, std::string_view value) { SetRecord(key, value); }
    int GetInt(std::string_view key, int fallback = 0);
    void SetInt(std::string_view key, int value) { SetRecord(key, std::to_string(value)); }
    bool GetBool(std::string_view key, bool fallback = false);
    void SetBool(std::string_view key, bool value) { SetRecord(key, value ? "True" : "False"); }

private:
    static constexpr std::string_view mDbName = "user2.qdb";

    void MoveLinkAside() const;
    bool Save(std::string_view key, std::string_view value);
    void SaveAgain();

    std::string mPath;
    std::optional<SqliteTool> mSqlTool;
    NameMap<std::string> mRecordMap;
    StringMap mUnsaved;
};

} // namespace vantor
