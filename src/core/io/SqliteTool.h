#pragma once

#include "core/io/SqliteReader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace vantor {

/// One SQLite database. SQL text may hold several statements; the values fill their parameters in order.
class SqliteTool {
public:
    using Value = std::variant<std::monostate, std::int64_t, double, std::string_view>;
    using Values = std::vector<Value>;

    SqliteTool() = default;
    ~SqliteTool() { CloseDB(); }
    SqliteTool(const SqliteTool&) = delete;
    SqliteTool& operator=(const SqliteTool&) = delete;

    /// Takes "URI=file:" followed by a path, and makes the file if there is none. A link at the file's name is not
    /// followed. A failure is logged and leaves the tool closed.
    void OpenDB(std::string_view connection);

    /// Also closes the reader of the last query.
    void CloseDB();

    // Both remove links at the journal names first (see RemoveLinksAtJournals): SQLite refuses to write through one,
    // and one planted while the database is open would otherwise make every later write fail.

    /// Runs every statement, and returns the rows of the last. Throws Error with SQLite's message.
    std::shared_ptr<SqliteReader> ExecuteQuery(std::string_view sql, const Values& values = {});

    /// Runs every statement to its end. False if all of them were queries. Throws Error with SQLite's message.
    bool ExecuteCmd(std::string_view sql, const Values& values = {});

    /// Removes a link, or a file that other names lead to as well, that stands at one of the journal names of the
    /// database at `path`: SQLite would write the journal into whatever it led to. A journal is the database's own
    /// scratch file, so nothing of anyone else's is lost. False, and logged, if one stays: the database must not be
    /// opened then.
    static bool RemoveLinksAtJournals(const std::string& path);

private:
    std::string mPath;
    sqlite3* mDbConnection = nullptr;
    std::weak_ptr<SqliteReader> mDbReader;
};

} // namespace vantor
