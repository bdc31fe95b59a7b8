/*
 * Checks SqliteTool on real database files: how it runs commands and queries, how long its readers
 * live, and which files it refuses to open. The fixture opens a database and fills a table with
 * two rows, on which later counts rely. Failures come out in two ways: OpenDB logs and leaves the
 * tool closed, while a statement throws. The tests with links plant them beside or in place of the
 * database and check that the files they lead to stay untouched.
 */
#include "core/io/SqliteTool.h"

#include "base/Error.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace vantor {
namespace {

struct SqliteToolTest : testing::Test {
    SqliteToolTest() {
        // The characters #, ? and % have a meaning in an SQLite URI; here they must be taken as
        // part of the file's name.
        Tool.OpenDB("URI=file:" + Folder / "a b#c?d%20.db");
        // One call runs several statements, which take their parameters in turn, and a trailing
        // comment is accepted. The second value is 2 to the power of 40, too large for 32 bits.
        Tool.ExecuteCmd("CREATE TABLE t(k PRIMARY KEY, v); INSERT INTO t VALUES(1, ?); INSERT INTO t VALUES(2, ?); --",
                        {"one", std::int64_t{1} << 40});
    }

    test::TempFolder Folder;
    SqliteTool Tool;
};

TEST_F(SqliteToolTest, TellsCommandsFromQueriesAndPassesErrorsOn) {
    EXPECT_FALSE(Folder.Read("a b#c?d%20.db").empty());
    EXPECT_TRUE(Tool.ExecuteCmd("CREATE TABLE IF NOT EXISTS t(k)"));
    // The result tells a command from a query, not whether anything changed: no row has the key 9,
    // yet this returns true.
    EXPECT_TRUE(Tool.ExecuteCmd("DELETE FROM t WHERE k = 9"));
    EXPECT_FALSE(Tool.ExecuteCmd("SELECT * FROM t"));
    EXPECT_THAT([&] { Tool.ExecuteCmd("INSERT INTO t VALUES(1, 1)"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("UNIQUE")));
    EXPECT_THROW(Tool.ExecuteQuery("SELEKT"), Error);
    // A placeholder without a parameter is an error, not a null.
    EXPECT_THROW(Tool.ExecuteCmd("INSERT INTO t VALUES(3, ?)"), Error);
}

TEST_F(SqliteToolTest, ReadersAreIndependentAndCheckWhatIsAsked) {
    const auto first = Tool.ExecuteQuery("SELECT v FROM t ORDER BY k");
    const auto last = Tool.ExecuteQuery("SELECT k FROM t");
    // A reader stands before its first row, so a value can be read only after Read has returned
    // true.
    EXPECT_THROW(first->GetString(0), Error);
    ASSERT_TRUE(first->Read());
    EXPECT_EQ(first->GetString(0), "one");
    EXPECT_THROW(first->GetString(1), Error);
    ASSERT_TRUE(last->Read());
    EXPECT_EQ(last->GetInt32(0), 1);

    Tool.CloseDB();
    // Closing twice must do no harm.
    Tool.CloseDB();
    // Closing ends the reader of the latest query although it had a row left, while the earlier
    // reader can still go on to its second row.
    EXPECT_FALSE(last->Read());
    ASSERT_TRUE(first->Read());
    // The second row holds 2 to the power of 40, which is refused instead of being cut to 32 bits.
    EXPECT_THROW(first->GetInt32(0), Error);
    EXPECT_FALSE(first->Read());
    EXPECT_FALSE(first->Read());
}

TEST_F(SqliteToolTest, AFailedOpeningIsLoggedAndLeavesItClosed) {
    const test::LogCapture logged;
    // The first path lies in a folder that does not exist; the second lacks the "URI=file:"
    // prefix. The fixture's database was open, and a failed opening must not leave it in use.
    for (const std::string& connection : {"URI=file:" + Folder / "no/folder.db", Folder / "bare.db"}) {
        Tool.OpenDB(connection);
        EXPECT_THROW(Tool.ExecuteCmd("SELECT 1"), Error);
    }
    EXPECT_EQ(logged.Count("Sqlite: ", Severity::Error), 2);
}

// SQLite refuses to write through a link at a journal's name, so one planted while the database is open would
// make every later write fail; it goes, and what it led to is left alone.
TEST_F(SqliteToolTest, ALinkPlantedAtAJournalNameGoesBeforeTheNextStatement) {
    const test::TempFolder outside;
    const test::LogCapture logged;
    const std::string theirs = outside.Write("theirs", "not a journal");
    for (const char* ending : {"-journal", "-wal"}) {
        std::filesystem::create_symlink(theirs, Folder / "a b#c?d%20.db" + ending);
        // The ending serves as the key, so the two inserts do not clash on the primary key.
        EXPECT_TRUE(Tool.ExecuteCmd("INSERT INTO t VALUES(?, 'x')", {std::string_view(ending)})) << ending;
        // symlink_status looks at the link itself; a plain exists would follow it and find the
        // outside file.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(Folder / "a b#c?d%20.db" + ending)));
    }
    std::filesystem::create_symlink(theirs, Folder / "a b#c?d%20.db-journal");
    // A query must clear the link away just as a command does.
    const std::shared_ptr<SqliteReader> rows = Tool.ExecuteQuery("SELECT COUNT(*) FROM t");
    ASSERT_TRUE(rows->Read());
    // Two rows from the fixture and two from the loop.
    EXPECT_EQ(rows->GetInt32(0), 4);
    EXPECT_EQ(outside.Read("theirs"), "not a journal");
    EXPECT_TRUE(logged.Has("was a link, or a file with other names, and is removed"));
}

// A link at the database's own name, even one planted after whatever looked at it, is refused by the opening itself;
// and a file that other names lead to as well is refused like one.
TEST_F(SqliteToolTest, ALinkOrAFileWithOtherNamesAtTheDatabaseNameIsNotOpened) {
    const test::TempFolder outside;
    const test::LogCapture logged;
    std::filesystem::create_symlink(outside.Write("linked.db", ""), Folder / "linked.db");
    std::filesystem::create_hard_link(outside.Write("shared.db", ""), Folder / "shared.db");
    for (const char* name : {"linked.db", "shared.db"}) {
        SqliteTool tool;
        tool.OpenDB("URI=file:" + Folder / name);
        EXPECT_THROW(tool.ExecuteCmd("CREATE TABLE t(k)"), Error) << name;
        // An opened file would now hold the new table, so an empty one shows that nothing was
        // written through the other name.
        EXPECT_EQ(outside.Read(name), "") << name;
    }
    EXPECT_EQ(logged.Count("Sqlite: ", Severity::Error), 2);
}

} // namespace
} // namespace vantor
