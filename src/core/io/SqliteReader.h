#pragma once

#include <memory>
#include <string>

struct sqlite3_stmt;

namespace vantor {

/// The rows of one query. It keeps the database's file locked for reading until it has passed the last row, is closed
/// or is dropped.
class SqliteReader {
public:
    /// Takes the statement over, and runs it up to its first row. Throws Error.
    explicit SqliteReader(sqlite3_stmt* statement);

    /// Moves to the next row, the first time to the first; false when there is none. Throws Error.
    bool Read();

    /// Columns count from 0; NULL reads as the empty text or 0. They throw Error when there is no such row or column.
    std::string GetString(int column) const;
    /// Also throws Error for a value beyond 32 bits.
    int GetInt32(int column) const;

    void Close() { mStatement.reset(); }

private:
    void Step();
    sqlite3_stmt* RowWith(int column) const;

    /// Null once the rows are used up.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> mStatement;
    bool mBeforeFirstRow = true;
};

} // namespace vantor
