#include "core/io/SqliteTool.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/OwnFiles.h"

#include <sqlite3.h>
#include <unistd.h>

#include <span>
#include <system_error>

namespace vantor {
namespace {

constexpr std::string_view kConnectionPrefix = "URI=file:";

/// How long a write waits for another process, such as a backup, to let go of the file.
constexpr int kBusyTimeoutMs = 2000;

struct Binder {
    int operator()(std::monostate) const { return sqlite3_bind_null(statement, index); }
    int operator()(std::int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
    int operator()(double value) const { return sqlite3_bind_double(statement, index, value); }
    int operator()(std::string_view text) const {
        // A null pointer would bind NULL.
        return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_TRANSIENT,
                                   SQLITE_UTF8);
    }

    sqlite3_stmt* statement;
    int index;
};

/// Runs the statements of a text one after another.
class Batch {
public:
    Batch(sqlite3* database, std::string_view sql, std::span<const SqliteTool::Value> values)
        : mDatabase(database), mSql(sql), mValues(values) {
        if (!mDatabase)
            throw Error("the database is not open");
    }

    /// Runs all, but the last only up to its first row.
    std::shared_ptr<SqliteReader> Run() {
        auto rows = std::make_shared<SqliteReader>(nullptr);
        while (Statement statement = Prepare()) {
            while (rows->Read()) {
            }
            Bind(statement.get());
            mHadCommand |= !sqlite3_stmt_readonly(statement.get()) || sqlite3_column_count(statement.get()) == 0;
            *rows = SqliteReader(statement.release());
        }
        return rows;
    }

    bool HadCommand() const { return mHadCommand; }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    /// Null when nothing but blanks and comments is left.
    Statement Prepare() {
        sqlite3_stmt* statement = nullptr;
        if (!mSql.empty()) {
            const char* rest = nullptr;
            Check(sqlite3_prepare_v2(mDatabase, mSql.data(), static_cast<int>(mSql.size()), &statement, &rest));
            mSql.remove_prefix(rest - mSql.data());
        }
        return {statement, sqlite3_finalize};
    }

    void Bind(sqlite3_stmt* statement) {
        for (int index = 1; index <= sqlite3_bind_parameter_count(statement); ++index) {
            // SQLite would go on with NULL, and so store a row that nobody meant.
            if (mValues.empty())
                throw Error("the statement has more parameters than there are values");
            Check(std::visit(Binder{statement, index}, mValues.front()));
            mValues = mValues.subspan(1);
        }
    }

    void Check(int status) const {
        if (status != SQLITE_OK)
            throw Error("{}", sqlite3_errmsg(mDatabase));
    }

    sqlite3* mDatabase;
    std::string_view mSql;
    std::span<const SqliteTool::Value> mValues;
    bool mHadCommand = false;
};

} // namespace

void SqliteTool::OpenDB(std::string_view connection) {
    CloseDB();
    // An empty path would open a temporary database, and lose whatever is written to it.
    if (!connection.starts_with(kConnectionPrefix) || connection == kConnectionPrefix) {
        Log::Error("Sqlite: '{}' is not {} followed by a path", connection, kConnectionPrefix);
        return;
    }
    const std::string path(connection.substr(kConnectionPrefix.size()));
    try {
        CheckFullPath(path);
    } catch (const Error& failure) {
        Log::Error("Sqlite: {}", failure.what());
        return;
    }
    // Another name of the same file would have the database written into a file that someone else may hold.
    if (IsLinkOrSharedFile(path)) {
        Log::Error("Sqlite: {} is a link, or a file with other names, and is not opened", path);
        return;
    }
    // A link at the name, even one planted after it was looked at, is refused rather than followed.
    constexpr int kFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW;
    if (sqlite3_open_v2(path.c_str(), &mDbConnection, kFlags, nullptr) != SQLITE_OK) {
        Log::Error("Sqlite: {}: {}", sqlite3_errmsg(mDbConnection), path);
        CloseDB();
        return;
    }
    sqlite3_busy_timeout(mDbConnection, kBusyTimeoutMs);
    mPath = path;
}

bool SqliteTool::RemoveLinksAtJournals(const std::string& path) {
    bool allGone = true;
    for (const char* ending : {"-journal", "-wal", "-shm"}) {
        if (const std::string name = path + ending; IsLinkOrSharedFile(name)) {
            if (::unlink(name.c_str()) == 0) {
                Log::Warning("{} was a link, or a file with other names, and is removed", name);
            } else {
                Log::Error("{} is a link, or a file with other names, and cannot be removed: {}", name,
                           std::generic_category().message(errno));
                allGone = false;
            }
        }
    }
    return allGone;
}

void SqliteTool::CloseDB() {
    if (const std::shared_ptr<SqliteReader> reader = mDbReader.lock())
        reader->Close();
    mDbReader.reset();
    // This form lets earlier readers that are still held finish first.
    sqlite3_close_v2(mDbConnection);
    mDbConnection = nullptr;
}

std::shared_ptr<SqliteReader> SqliteTool::ExecuteQuery(std::string_view sql, const Values& values) {
    if (mDbConnection)
        RemoveLinksAtJournals(mPath);
    std::shared_ptr<SqliteReader> rows = Batch(mDbConnection, sql, values).Run();
    mDbReader = rows;
    return rows;
}

bool SqliteTool::ExecuteCmd(std::string_view sql, const Values& values) {
    if (mDbConnection)
        RemoveLinksAtJournals(mPath);
    Batch batch(mDbConnection, sql, values);
    for (const std::shared_ptr<SqliteReader> rows = batch.Run(); rows->Read();) {
    }
    return batch.HadCommand();
}

} // namespace vantor
