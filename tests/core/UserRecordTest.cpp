/*
 * Checks that values set through the UserRecord singleton reach the SQLite file user2.qdb in the
 * save folder, and outlast restarts, refused writes, damage and links put in its place. Reopen
 * plays the restart: it closes the file, drops the singleton with its cache and opens the file
 * again, so what is read afterwards has to come from disk. Tests that must see or disturb the file
 * without the record's help open a second connection or change the folder directly.
 */
#include "core/config/UserRecord.h"

#include "support/TempFolder.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

namespace vantor {
namespace {

struct UserRecordTest : testing::Test, test::TestEngine {
    /// A record with an empty cache, as after a restart.
    static UserRecord& Reopen() {
        UserRecord::Instance().CloseDB();
        // The next Instance() makes a new object, so a reference taken before Reopen must not be
        // used after it.
        UserRecord::DestroyInstance();
        UserRecord::Instance().InitDB();
        return UserRecord::Instance();
    }
};

TEST_F(UserRecordTest, KeepsAnyTextAcrossARestart) {
    // The length is given because the text holds a zero byte, at which a plain C string would end:
    // 29 characters of SQL, the zero and three bytes of UTF-8 make 33.
    const std::string awkward("'); DROP TABLE ClientInfo; --\0你", 33);
    // Set before the file is open, this value stays in the cache through InitDB but is not
    // written, so it is gone after the restart.
    UserRecord::Instance().SetString("early", "cached");
    UserRecord::Instance().InitDB();
    EXPECT_EQ(UserRecord::Instance().GetString("early"), "cached");
    UserRecord::Instance().SetString(awkward, awkward);
    UserRecord::Instance().SetString("zeros", "007");
    UserRecord::Instance().SetString("empty", "");
    UserRecord::Instance().SetInt("number", 5);
    // The second value replaces the first. It is 1 so that the GetBool below can show that a
    // stored 1 does not count as true.
    UserRecord::Instance().SetInt("number", 1);
    UserRecord::Instance().SetBool("flag", true);

    UserRecord& record = Reopen();
    EXPECT_FALSE(record.GetRecord("early"));
    EXPECT_EQ(record.GetString(awkward), awkward);
    EXPECT_EQ(record.GetString("zeros"), "007");
    // An empty text is a stored value, not a missing one, so the fallback is not used.
    EXPECT_EQ(record.GetString("empty", "fallback"), "");
    EXPECT_EQ(record.GetInt("number"), 1);
    EXPECT_FALSE(record.GetBool("number", false));
    EXPECT_EQ(record.GetString("flag"), "True");
    // A flag is stored as the text "True", which is no number, so GetInt gives its fallback.
    EXPECT_EQ(record.GetInt("flag", -1), -1);
}

TEST_F(UserRecordTest, AValueOutlivesAKillRightAfterItsSetter) {
    const auto setAndDie = [] {
        // This runs in the child process of EXPECT_EXIT. Reopening there gives the child a
        // connection of its own, as an SQLite connection must not be carried across a fork.
        Reopen().SetInt("gold", 99);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(setAndDie(), testing::KilledBySignal(SIGKILL), "");
    // SIGKILL lets no destructor or exit handler run, so 99 can be in the file only if SetInt
    // wrote it before it returned.
    EXPECT_EQ(Reopen().GetInt("gold"), 99);
}

TEST_F(UserRecordTest, WhatCouldNotBeWrittenIsWrittenLater) {
    UserRecord& record = Reopen();
    SqliteTool disk;
    disk.OpenDB("URI=file:" + Save / "user2.qdb");
    const auto setWhileFull = [&](const char* key, int value) {
        // The trigger makes each insert fail while it exists, so the value set in between stays in
        // memory alone.
        disk.ExecuteCmd("CREATE TRIGGER refuse BEFORE INSERT ON ClientInfo BEGIN SELECT RAISE(ABORT, 'full'); END");
        record.SetInt(key, value);
        disk.ExecuteCmd("DROP TRIGGER refuse");
    };
    setWhileFull("gold", 1);
    setWhileFull("level", 2);
    record.SetInt("gold", 3);
    // Nobody set 'level' again: the successful write of gold = 3 took the waiting level = 2 along.
    EXPECT_TRUE(disk.ExecuteQuery("SELECT 1 FROM ClientInfo WHERE ClientKey = 'level'")->Read());
    setWhileFull("last", 4);

    // Nothing is set after the refused 'last', so Reopen itself has to get it to disk. Gold must
    // be 3, as the refused 1 is older and may not come back.
    UserRecord& restarted = Reopen();
    EXPECT_EQ(restarted.GetInt("gold"), 3);
    EXPECT_EQ(restarted.GetInt("last"), 4);
}

TEST_F(UserRecordTest, ADamagedFileIsReportedAndLeftAsItIs) {
    const std::string damaged(2000, 'x');
    Save.Write("user2.qdb", damaged);
    UserRecord& record = Reopen();
    EXPECT_TRUE(Logged.Has("Create ClientInfo DB Fail!"));
    EXPECT_EQ(record.GetInt("gold", 3), 3);
    record.SetInt("gold", 4);
    EXPECT_TRUE(Logged.Has("cannot save 'gold'"));
    // With no usable file the record still works from its cache for as long as it lives.
    EXPECT_EQ(record.GetInt("gold"), 4);
    EXPECT_EQ(Save.Read("user2.qdb"), damaged);
}

TEST_F(UserRecordTest, ALinkAtTheRecordIsMovedAsideAndAFreshRecordLasts) {
    const test::TempFolder outside;
    const std::string theirs = outside.Write("record", "theirs");
    const std::string journal = outside.Write("journal", "not a journal");
    std::filesystem::create_symlink(theirs, Save / "user2.qdb");
    std::filesystem::create_symlink(journal, Save / "user2.qdb-journal");

    Reopen().SetInt("installed", 1);
    EXPECT_TRUE(Logged.Has("was a link, or a file with other names; it is now"));
    EXPECT_EQ(Reopen().GetInt("installed"), 1);
    EXPECT_EQ(outside.Read("record"), "theirs");
    EXPECT_EQ(outside.Read("journal"), "not a journal");
    EXPECT_EQ(std::filesystem::read_symlink(Save / "user2.qdb.link-1"), theirs);
    // symlink_status looks at the name itself, so even a link that leads nowhere would be found
    // here.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(Save / "user2.qdb-journal")));

    // A second link takes the next name, and the first stays as it was.
    std::filesystem::rename(Save / "user2.qdb", Save / "mine.qdb");
    std::filesystem::create_symlink(Save / "mine.qdb", Save / "user2.qdb");
    // The link led to the player's own earlier record, where 'installed' is 1. Getting the
    // fallback 2 shows that it was not followed.
    EXPECT_EQ(Reopen().GetInt("installed", 2), 2);
    EXPECT_EQ(std::filesystem::read_symlink(Save / "user2.qdb.link-1"), theirs);
    EXPECT_EQ(std::filesystem::read_symlink(Save / "user2.qdb.link-2"), Save / "mine.qdb");
}

TEST_F(UserRecordTest, AJournalLinkPlantedDuringPlayGoesAndThePlayersValuesAreKept) {
    Reopen().SetInt("kept", 7);
    // This second restart empties the cache, so the 7 read further down must come from the file.
    UserRecord& record = Reopen();
    const test::TempFolder outside;
    const std::string journal = outside.Write("journal", "not a journal");
    for (const char* key : {"gold", "level"}) {
        // create_symlink throws if the name is taken, so the second round also proves that the
        // first link is gone.
        std::filesystem::create_symlink(journal, Save / "user2.qdb-journal");
        record.SetInt(key, 5);
        EXPECT_EQ(record.GetInt(key), 5);
    }
    std::filesystem::create_symlink(journal, Save / "user2.qdb-journal");
    EXPECT_EQ(record.GetInt("kept"), 7);
    EXPECT_EQ(outside.Read("journal"), "not a journal");

    SqliteTool disk;
    disk.OpenDB("URI=file:" + Save / "user2.qdb");
    // Reads the file past the record's cache: both values of 5 must have been written, not just
    // remembered.
    const auto rows = disk.ExecuteQuery("SELECT COUNT(*) FROM ClientInfo WHERE ClientValue = '5'");
    ASSERT_TRUE(rows->Read());
    EXPECT_EQ(rows->GetString(0), "2");
}

// Hard links do what a symbolic link would: a name that the record shares with a file elsewhere is moved aside, and
// journal names shared with files elsewhere are removed, so that the next start writes none of those files.
TEST_F(UserRecordTest, ARecordOrJournalWithOtherNamesIsNotWrittenThrough) {
    Reopen().SetInt("gold", 7);
    UserRecord::Instance().CloseDB();
    const test::TempFolder outside;
    std::filesystem::rename(Save / "user2.qdb", outside / "record");
    // Now the save folder's name and outside/record are one file, and a write to either would show
    // in both.
    std::filesystem::create_hard_link(outside / "record", Save / "user2.qdb");
    const std::string before = outside.Read("record");
    for (const char* ending : {"-wal", "-shm", "-journal"})
        std::filesystem::create_hard_link(outside.Write(ending, "not a journal"), Save / "user2.qdb" + ending);

    Reopen().SetInt("installed", 1);
    EXPECT_TRUE(Logged.Has("was a link, or a file with other names; it is now"));
    EXPECT_EQ(Reopen().GetInt("installed"), 1);
    EXPECT_EQ(UserRecord::Instance().GetInt("gold", 0), 0);
    EXPECT_EQ(outside.Read("record"), before);
    EXPECT_EQ(std::filesystem::hard_link_count(Save / "user2.qdb"), 1u);
    for (const char* ending : {"-wal", "-shm", "-journal"})
        EXPECT_EQ(outside.Read(ending), "not a journal") << ending;
    // The name moved aside still shares its file with outside/record, hence two names, while the
    // new record has one.
    EXPECT_EQ(std::filesystem::hard_link_count(Save / "user2.qdb.link-1"), 2u);
}

} // namespace
} // namespace vantor
