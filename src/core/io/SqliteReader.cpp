/*
 * Walks the rows of one SQLite statement, which it owns and finalizes. The constructor already
 * steps to the first row, so that a failing query throws there, and Read then moves on row by row.
 * The getters pass through RowWith, which demands a current row and a valid column.
 */
#include "core/io/SqliteReader.h"

#include "base/Error.h"

#include <sqlite3.h>

#include <utility>

namespace vantor {

SqliteReader::SqliteReader(sqlite3_stmt* statement) : mStatement(statement, sqlite3_finalize) {
    Step();
}

void SqliteReader::Step() {
    if (!mStatement)
        return;
    const int status = sqlite3_step(mStatement.get());
    if (status == SQLITE_ROW)
        return;
    // Moving the statement out marks the reader as used up even if the next line throws, yet keeps
    // the statement alive until its error message is read.
    const auto finished = std::move(mStatement);
    if (status != SQLITE_DONE)
        throw Error("{}", sqlite3_errmsg(sqlite3_db_handle(finished.get())));
}

bool SqliteReader::Read() {
    // The first call only clears the flag, since stepping again would skip row one.
    if (!std::exchange(mBeforeFirstRow, false))
        Step();
    return mStatement != nullptr;
}

sqlite3_stmt* SqliteReader::RowWith(int column) const {
    if (!mStatement || mBeforeFirstRow)
        throw Error("the reader is not on a row");
    if (column < 0 || column >= sqlite3_column_count(mStatement.get()))
        throw Error("the row has no column {}", column);
    return mStatement.get();
}

std::string SqliteReader::GetString(int column) const {
    sqlite3_stmt* row = RowWith(column);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

int SqliteReader::GetInt32(int column) const {
    const sqlite3_int64 value = sqlite3_column_int64(RowWith(column), column);
    if (!std::in_range<int>(value))
        throw Error("column {} does not fit 32 bits", column);
    return static_cast<int>(value);
}

} // namespace vantor
