/*
 * Checks which copy of a bundle is used and with which checksum: a row in the resource database
 * comes first, then the packaged list, then the plain name in the package. The fixture loads the
 * packaged list only, so tests that need the database open it with InitDB. Lookups are remembered
 * in memory, so those answers have to be cleared before a test can tell what is stored. Further
 * tests damage, lock or link the database's file, or end the process in the middle of a save, and
 * look at what is left.
 */
#include "resources/assets/AssetPathCache.h"

#include "base/BZip2.h"
#include "base/Digest.h"
#include "base/Files.h"
#include "base/ScopeExit.h"
#include "core/config/UserRecord.h"
#include "core/io/SqliteTool.h"
#include "resources/assets/AssetConfig.h"
#include "resources/lists/FileList.h"
#include "resources/update/UpdateNote.h"
#include "support/TempFolder.h"
#include "support/TestEngine.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>

namespace vantor {
namespace {

struct AssetPathCacheTest : testing::Test, test::TestEngine {
    AssetPathCacheTest() {
        // The fields are name, path, size, checksum and priority. Lines with four or six fields
        // are skipped, as is the empty one, and the first line for a name wins. b.ab is taken
        // although its size and priority are no numbers.
        const std::string_view list =
            "a.ab|v1/a|5|11|0\r\n\nfour|x|1|2\nsix|x|1|2|3|4\na.ab|again|5|99|0\nb.ab|v1/b|x|22|y";
        App.Write("packaged/android/filelistx2.db", AsText(CompressBZip2(AsBytes(list))));
        Cache.InitFileList();
    }
    std::string CrcOf(std::string_view name) {
        const std::string* crc = Cache.GetFileCrc(name);
        return crc ? *crc : "none";
    }

    AssetPathCache& Cache = AssetPathCache::Instance();
    const std::string Packaged = App / "packaged/android/";
};

TEST_F(AssetPathCacheTest, ARecordedCopyComesBeforeThePackagedListAndThatBeforeTheBareName) {
    EXPECT_EQ(CrcOf("a.ab") + CrcOf("b.ab") + CrcOf("four") + CrcOf("six"), "1122nonenone");
    EXPECT_EQ(Cache.GetBundlePath("a.ab"), Packaged + "v1/a");
    EXPECT_EQ(Cache.GetBundlePath("it's.ab"), Packaged + "it's.ab");

    Cache.InitDB();
    EXPECT_EQ(CrcOf("a.ab"), "11");
    // The last argument names the folder the path belongs to: 1 for the writable one, 0 for the
    // package, as the lookups below show.
    EXPECT_TRUE(Cache.UpdateDBCache("a.ab", "v2/a", "12", 1));
    EXPECT_TRUE(Cache.UpdateDBCache("it's.ab", "elsewhere", "33", 0));
    EXPECT_EQ(Cache.GetBundlePath("a.ab"), Save / "v2/a");
    // The path follows a new record at once, but a checksum that has been asked for is remembered
    // until ClearCrcDic.
    EXPECT_EQ(CrcOf("a.ab"), "11");
    Cache.ClearCrcDic();
    EXPECT_EQ(CrcOf("a.ab"), "12");

    Cache.CloseDB();
    Cache.InitDB();
    Cache.ClearPathCache();
    EXPECT_EQ(Cache.GetBundlePath("a.ab"), Save / "v2/a");
    EXPECT_EQ(Cache.GetBundlePath("it's.ab"), Packaged + "elsewhere");

    Cache.DropDB();
    Cache.ClearPathCache();
    EXPECT_EQ(Cache.GetBundlePath("a.ab"), Packaged + "v1/a");
}

TEST_F(AssetPathCacheTest, WithADamagedDatabaseThePackageStillServes) {
    Save.Write("game2.qdb", std::string(4096, 'x'));
    Cache.InitDB();
    EXPECT_TRUE(Logged.Has("Create DB Fail!"));
    EXPECT_EQ(CrcOf("a.ab"), "11");
    EXPECT_EQ(Cache.GetBundlePath("a.ab"), Packaged + "v1/a");
    // The row cannot be stored, hence false, yet the new path is answered from memory.
    EXPECT_FALSE(Cache.UpdateDBCache("a.ab", "v2/a", "12", 1));
    EXPECT_EQ(Cache.GetBundlePath("a.ab"), Save / "v2/a");
}

// A database or journal that shares its file with another name is replaced, and that file stays as it was.
TEST_F(AssetPathCacheTest, ADatabaseWithOtherNamesIsReplacedNotWrittenThrough) {
    const test::TempFolder outside;
    for (const char* name : {"game2.qdb", "game2.qdb-journal"})
        std::filesystem::create_hard_link(outside.Write(name, "theirs"), Save / name);
    Cache.InitDB();
    EXPECT_TRUE(Cache.UpdateDBCache("a.ab", "v2/a", "12", 1));
    for (const char* name : {"game2.qdb", "game2.qdb-journal"})
        EXPECT_EQ(outside.Read(name), "theirs") << name;
    // A single name means that the database was made as a new file; written in place, the change
    // would have shown under both names.
    EXPECT_EQ(std::filesystem::hard_link_count(Save / "game2.qdb"), 1u);
    EXPECT_TRUE(Logged.Has("game2.qdb was a link, or a file with other names, and is replaced"));
}

// Another connection holds the write lock, so the row cannot go: then neither may the file, and the download is not
// forgotten.
TEST_F(AssetPathCacheTest, ADownloadWhoseRowCannotGoStaysWithItsFile) {
    Cache.InitDB();
    Save.Write("v2/a", "downloaded");
    ASSERT_TRUE(Cache.UpdateDBCache("a.ab", "v2/a", "12", 1));
    {
        // The scope ends the writer's transaction along with its connection, so that the second
        // attempt below finds the lock free.
        SqliteTool writer;
        writer.OpenDB("URI=file:" + Save / "game2.qdb");
        // IMMEDIATE takes the write lock at once, without a write of its own.
        writer.ExecuteCmd("BEGIN IMMEDIATE");
        EXPECT_FALSE(Cache.ForgetDownload("a.ab"));
        EXPECT_TRUE(Logged.Has("The downloaded copy of a.ab cannot be forgotten, and stays"));
    }
    Cache.ClearCrcDic();
    EXPECT_EQ(CrcOf("a.ab"), "12");
    EXPECT_EQ(Save.Read("v2/a"), "downloaded");

    EXPECT_TRUE(Cache.ForgetDownload("a.ab"));
    EXPECT_FALSE(FileExists(Save / "v2/a"));
    EXPECT_EQ(CrcOf("a.ab"), "11");
}

std::string CrcOfText(std::string_view content) {
    return std::to_string(ResCrc32(AsBytes(content)));
}

// Release 2 saves a.ab at the file of b.ab, which moves on. The process is killed after each step of that in turn: the
// rows left name each file once and describe it, and release 1 then comes back whole.
TEST_F(AssetPathCacheTest, AKillAtAnyStepOfASaveLeavesOneRowAFileAndTheReleaseBeforeWhole) {
    const std::string a1 = "a of release 1", b1 = "b of release 1", a2 = "a of release 2";
    // Reads through a connection of its own, so that it sees what is stored and not what the cache
    // remembers. A row becomes path, space, checksum, which the check below takes apart at the
    // first space.
    const auto rows = [this] {
        SqliteTool database;
        database.OpenDB("URI=file:" + Save / "game2.qdb");
        std::map<std::string, std::string> found;
        for (const auto row = database.ExecuteQuery("SELECT BundleName, FilePath, Crc FROM ResInfo"); row->Read();)
            found[row->GetString(0)] = row->GetString(1) + " " + row->GetString(2);
        return found;
    };
    const std::map<std::string, std::string> release1 = {{"a.ab", "q.ab " + CrcOfText(a1)},
                                                         {"b.ab", "p.ab " + CrcOfText(b1)}};
    constexpr int kSteps = 5;
    for (int done = 0; done <= kSteps; ++done) {
        SCOPED_TRACE(done);
        std::filesystem::remove_all(Save.GetPath());
        std::filesystem::create_directory(Save.GetPath());
        Cache.InitDB();
        Save.Write("q.ab", a1);
        Save.Write("p.ab", b1);
        ASSERT_TRUE(Cache.UpdateDBCache("a.ab", "q.ab", CrcOfText(a1), AssetPathCache::kDownloaded));
        ASSERT_TRUE(Cache.UpdateDBCache("b.ab", "p.ab", CrcOfText(b1), AssetPathCache::kDownloaded));
        UserRecord::Instance().SetInt(kResVersionRecord, 1);
        // An SQLite connection must not be carried across a fork, so it is closed here and the
        // child opens its own.
        Cache.CloseDB();

        if (const pid_t child = ::fork(); child == 0) {
            Cache.InitDB();
            const AssetPathCache::PendingRecord record = Cache.PrepareRecord("a.ab", "p.ab", CrcOfText(a2));
            // The order matters. Release 1 is kept first, so that there is something to return to.
            // The row of b.ab leaves p.ab, and the old content is kept, before a2 is written
            // there: with the row still in place, a kill right after the write would leave b1's
            // checksum on a2's content. The new row comes last, once its file is whole.
            const std::function<bool()> steps[kSteps] = {
                [&] { return Cache.KeepRelease(2, true, [](std::string_view) { return true; }); }, record.vacate,
                record.keep,
                [&] {
                    WriteFileBelow(AssetConfig::GetPersistentDataPath(), "p.ab", AsBytes(a2));
                    return true;
                },
                record.write};
            for (int step = 0; step < done; ++step)
                if (!steps[step]())
                    ::_exit(1);
            ::_exit(0); // As a kill would: nothing is closed or finished.
        } else {
            int status = -1;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }

        Cache.InitDB();
        std::set<std::string> files;
        for (const auto& [bundle, row] : rows()) {
            const std::string path = row.substr(0, row.find(' '));
            // Two paths may differ in spelling and still name one file, so they are compared by
            // FileKey.
            EXPECT_TRUE(files.insert(FileList::FileKey(path)).second) << path << " has two rows";
            EXPECT_EQ(path + " " + CrcOfText(Save.Read(path)), row) << bundle << "'s row describes another file";
        }
        // Only the first step makes a release to fall back to. Without it nothing is undone, and
        // no version is noted as failed.
        EXPECT_EQ(Cache.FallBackRelease(), done >= 1);
        EXPECT_EQ(rows(), release1);
        EXPECT_EQ(Save.Read("q.ab") + ", " + Save.Read("p.ab"), a1 + ", " + b1);
        EXPECT_THAT(ListFiles(Save.GetPath(), Depth::All), testing::ElementsAre("game2.qdb", "p.ab", "q.ab"));
        EXPECT_EQ(UserRecord::Instance().GetInt(kFailedVersionRecord), done >= 1 ? 2 : 0);
        Cache.ClearCrcDic();
        EXPECT_EQ(CrcOf("a.ab") + " " + CrcOf("b.ab"), CrcOfText(a1) + " " + CrcOfText(b1));
        Cache.CloseDB();
        UserRecord::Instance().SetInt(kFailedVersionRecord, 0);
    }
}

/// Makes a folder's entries impossible to remove or add, even for root; false where the file system cannot.
bool SetImmutable(const std::string& folder, bool immutable) {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    const ScopeExit close([&] { ::close(handle); });
    // The present flags are read first, so that only the immutable bit changes and the folder's
    // others survive.
    int flags = 0;
    if (handle < 0 || ::ioctl(handle, FS_IOC_GETFLAGS, &flags) != 0)
        return false;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    return ::ioctl(handle, FS_IOC_SETFLAGS, &flags) == 0;
}

// A link that cannot be removed would have the database written wherever it leads, so the database stays closed, and
// the log says so rather than that the link is gone.
TEST_F(AssetPathCacheTest, ALinkThatCannotBeRemovedLeavesTheDatabaseClosed) {
    for (const char* name : {"game2.qdb", "game2.qdb-journal"}) {
        Logged.Clear();
        const test::TempFolder outside;
        const std::string link = Save / name;
        // The target does not exist, so a file found there afterwards can only come from a write
        // through the link.
        std::filesystem::create_symlink(outside / "target", link);
        if (!SetImmutable(Save.GetPath(), true))
            GTEST_SKIP() << "this file system cannot make a folder immutable";
        // The folder has to be made changeable before the link can go, and both have to happen
        // before the next round puts its own link there.
        const ScopeExit undo([&] {
            SetImmutable(Save.GetPath(), false);
            std::filesystem::remove(link);
        });
        Cache.InitDB();
        EXPECT_TRUE(Logged.Has(fmt::format("{} is a link, or a file with other names, and cannot be removed", link)))
            << name;
        EXPECT_FALSE(Logged.Has(link + " was a link")) << name;
        EXPECT_FALSE(Cache.UpdateDBCache("a.ab", "v2/a", "12", 1)) << name;
        EXPECT_TRUE(std::filesystem::is_symlink(link)) << name;
        EXPECT_FALSE(FileExists(outside / "target")) << name;
    }
}

} // namespace
} // namespace vantor
