/*
 * Runs the updater against a local server that can refuse, stall or damage its answers, and checks
 * which files are fetched, in what order, and what is left on disk and in the resource database. A
 * test typically offers files, hands their list to Compare, which works out what is needed, and
 * then runs a batch until it is done. A file whose content does not match its listed checksum, or
 * whose row cannot be stored, stays on the list of needed files. The path cache is shared and
 * remembers its answers, so tests clear them before they judge the rows.
 */
#include "base/Files.h"
#include "base/OwnFiles.h"
#include "resources/lists/ScriptList.h"
#include "resources/update/UpdateNote.h"
#include "support/DownloadRig.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

namespace vantor {
namespace {

using test::TestServer;
using testing::ElementsAre;
using testing::IsEmpty;
using Fault = TestServer::Fault;

struct ResDownloadMgrTest : testing::Test, test::DownloadRig {
    // Fetches the needed files whose priority is at least the given one. A batch also ends when
    // files in it have failed, so being done does not mean that all have arrived.
    void Download(int priority = 0, int workers = 3) {
        Update.SetTreadNum(workers);
        Update.StartDownload(priority);
        ASSERT_TRUE(StepUntil([this] { return IsBatchDone(); }));
    }
    static auto Numbers(const ResDownloadMgr::Progress& p) {
        return std::array{p.curNum, p.totalNum, p.curLen, p.totalLen};
    }
    /// Offers each bundle's content at its path, and returns the file list.
    std::string Release(std::initializer_list<std::array<std::string_view, 3>> bundles) const {
        std::string list;
        for (const auto& [bundle, path, content] : bundles) {
            Server.Folder.Write(fmt::format("android/{}", path), content);
            list += fmt::format("{}|{}|{}|{}|0\n", bundle, path, content.size(), ResCrc32(AsBytes(content)));
        }
        return list;
    }
    /// What the copy that counts holds, or "none".
    static std::string ContentOf(std::string_view bundle) {
        AssetPathCache& copies = AssetPathCache::Instance();
        // Without this, the answer could be one remembered from before the last download.
        copies.ClearCrcDic();
        copies.ClearPathCache();
        return copies.GetFileCrc(bundle) ? std::string(AsText(*ReadFile(copies.GetBundlePath(bundle)))) : "none";
    }
};

TEST_F(ResDownloadMgrTest, OnlyChangedFilesAreFetchedTheHighestPriorityFirst) {
    GameConfig::SetClientConfig("DownloadPriority", "100");
    // same is recorded with the checksum the list will give and is left alone; mid is recorded
    // with another one and is fetched again.
    AssetPathCache::Instance().UpdateDBCache("same", "same", std::to_string(ResCrc32(AsBytes("s"))), 1);
    AssetPathCache::Instance().UpdateDBCache("mid", "mid", "1", 1);
    // The last two lines repeat names that are already listed. Had they counted, low would have
    // priority 500 and a length of 9, and the numbers below would differ.
    ASSERT_TRUE(Compare(Server.Offer("same", "s", 50) + Server.Offer("low", "ll", 50) +
                        Server.Offer("mid", "mmmm", 120) + Server.Offer("deep/high", "hhhhhhhh", 150) +
                        "same|other|9|9|500\nlow|other|9|9|500\n"));
    EXPECT_THAT(Update.GetDownLoadList(), ElementsAre("low", "mid", "deep/high"));
    EXPECT_EQ(Update.GetDownloadLenByPriority(100), 12);
    // Files at or above the configured priority of 100 are left out here. That leaves same, 1 byte
    // and present, and low, 2 bytes and needed: 1 of 2 files and 1 of 3 bytes.
    EXPECT_THAT(Numbers(Update.GetOverallProgress()), ElementsAre(1, 2, 1, 3));

    Update.StartDownload(100);
    Step(20);
    EXPECT_THAT(Server.TakeRequests(), IsEmpty()) << "there are no workers yet";

    Download(100, 1);
    EXPECT_THAT(Server.TakeRequests(), ElementsAre("high", "mid"));
    EXPECT_THAT(Numbers(Update.GetBatchProgress()), ElementsAre(2, 2, 12, 12));
    EXPECT_EQ(*ReadFile(AssetPathCache::Instance().GetBundlePath("deep/high")), ToBytes("hhhhhhhh"));
    EXPECT_TRUE(Update.IsBundlesDownloadSuccess({"mid", "unknown"}));
    EXPECT_FALSE(Update.IsBundlesDownloadSuccess({"mid", "low"}));

    // The 50 is added to the 50 from the list, which brings low to the 100 that the next batch
    // asks for.
    Update.AddResPriority("low", 50);
    Download(100);
    EXPECT_THAT(Update.GetDownLoadList(), IsEmpty());
    EXPECT_THAT(Numbers(Update.GetOverallProgress()), ElementsAre(2, 2, 3, 3));
}

TEST_F(ResDownloadMgrTest, ListedSizesAreOnlyHints) {
    std::string list = Server.Offer("empty", "");
    const std::string content(100'000, 'x');
    // Six files with the same content are listed with a size that is too small, negative, no
    // number or far too large. The last two lie at the upper end of a signed 64-bit integer, where
    // a plain sum would overflow.
    for (const char* size : {"1", "-5", "many", "2000000000", "9223372036854775807", "9223372036854775806"}) {
        Server.Offer(size, content);
        list += fmt::format("{0}|{0}|{0}|{1}|0\n", size, ResCrc32(AsBytes(content)));
    }
    ASSERT_TRUE(Compare(list));
    EXPECT_GT(Update.GetAllDownloadLen(), 6'000'000'000);
    Download();
    EXPECT_THAT(Update.GetDownLoadList(), IsEmpty());
    EXPECT_EQ(Save.Read("empty"), "");
    EXPECT_EQ(Save.Read("1"), content);
}

TEST_F(ResDownloadMgrTest, WhatAFailedAttemptHasSpooledIsNoPartOfTheFile) {
    std::string content;
    // Running numbers do not repeat like a single letter would, so a leftover part in front of the
    // content could not go unnoticed.
    for (int i = 0; content.size() < 6'000'000; ++i)
        content += std::to_string(i);
    // One attempt stalls and one brings damaged content before the file comes whole.
    Server.Misbehave("large", {Fault::Stall});
    Server.Misbehave("large", {Fault::Damage});
    Server.Misbehave("damaged", {Fault::Damage}, TestServer::kForEver);
    ASSERT_TRUE(Compare(Server.Offer("large", content) + Server.Offer("damaged", content)));
    Download();
    EXPECT_TRUE(Save.Read("large") == content);
    Update.Stop();
    EXPECT_THAT(ListFiles(Save.GetPath(), Depth::All), ElementsAre("game2.qdb", "large"));
}

TEST_F(ResDownloadMgrTest, AListCannotReachOutsideTheFolderNorThePlayersRecord) {
    // Some of these lead out of the folder, one is empty, and the others reach a file that the
    // client keeps for itself, through a detour or as if it were a folder. All must be refused
    // before a request is made, and stay on the list of needed files.
    const std::string paths[] = {
        "../out",      App / "out",         "a/../../up", "a\\..\\..\\back",        "",
        "./user2.qdb", "game2.qdb-journal", "_list.db",   ".//user2.qdb-journal/x", "Logs/game.log"};
    OwnFiles::Claim(Save / "Logs/game.log");
    std::string list;
    for (const std::string& path : paths)
        list += fmt::format("b{}|{}|0|{}|0\n", list.size(), path, ResCrc32({}));
    ASSERT_TRUE(Compare(list + Server.Offer("ui/_download_button.ab", "harmless")));
    Download();
    EXPECT_THAT(Server.TakeRequests(), ElementsAre("_download_button.ab"));
    EXPECT_EQ(Update.GetDownLoadList().size(), std::size(paths));
}

// Each later line names the first one's file in another spelling and with the checksum of another content, which a
// hostile server sends after the first answer; were they fetched, the first row would not describe the file.
TEST_F(ResDownloadMgrTest, AFileListedTwiceKeepsItsFirstLineWhole) {
    const std::string other = std::to_string(ResCrc32(AsBytes("other")));
    std::string list = Server.Offer("common/file", "first", 9);
    for (const char* spelling : {"common/file", "./common//file", "common\\file", "Common/File"})
        list += fmt::format("b{}|{}|5|{}|0\n", list.size(), spelling, other);
    // The first request is answered properly and later ones with other, so a second fetch would
    // show in the saved content.
    Server.Misbehave("file", {});
    Server.Misbehave("file", {Fault::None, "other"}, TestServer::kForEver);
    ASSERT_TRUE(Compare(list));
    EXPECT_THAT(Update.GetDownLoadList(), ElementsAre("common/file"));

    Download(0, 1);
    AssetPathCache::Instance().ClearCrcDic();
    EXPECT_EQ(Save.Read("common/file"), "first");
    EXPECT_EQ(*AssetPathCache::Instance().GetFileCrc("common/file"), std::to_string(ResCrc32(AsBytes("first"))));
}

// Releases that put one bundle's file at another's former place: every row describes the file at its path, whether the
// other bundle moved elsewhere or left the list.
TEST_F(ResDownloadMgrTest, ABundleSavedAtAnotherBundlesFileTakesThatRowAway) {
    const auto release = [this](std::initializer_list<std::array<std::string_view, 3>> bundles) {
        return Release(bundles);
    };
    AssetPathCache& copies = AssetPathCache::Instance();
    const auto contentOf = &ContentOf;
    ASSERT_TRUE(Compare(release({{"a.ab", "p.ab", "A"}})));
    Download();
    ASSERT_EQ(contentOf("a.ab"), "A");

    // b.ab takes over p.ab while a.ab moves to q.ab. a.ab keeps its checksum and is needed all the
    // same, since its path has changed. Three workers may finish the two in either order, and both
    // orders must end with a row for each.
    const std::string moved = release({{"b.ab", "p.ab", "B"}, {"a.ab", "q.ab", "A"}});
    ASSERT_TRUE(Compare(moved));
    EXPECT_THAT(Update.GetDownLoadList(), testing::UnorderedElementsAre("a.ab", "b.ab"));
    Download();
    EXPECT_EQ(contentOf("a.ab") + contentOf("b.ab"), "AB");
    ASSERT_TRUE(Compare(moved));
    EXPECT_THAT(Update.GetDownLoadList(), IsEmpty());

    copies.CloseDB(); // So that the rows at each file are learnt from the stored ones.
    copies.InitDB();
    // ./Q.ab is q.ab in another spelling, so saving c.ab overwrites the file of a.ab, which this
    // list no longer has.
    ASSERT_TRUE(Compare(release({{"b.ab", "p.ab", "B"}, {"c.ab", "./Q.ab", "C"}})));
    Download();
    EXPECT_FALSE(copies.GetFileCrc("a.ab")) << "already in the run that saved C";
    EXPECT_EQ(contentOf("a.ab") + contentOf("b.ab") + contentOf("c.ab"), "noneBC");
}

// Release 2 replaces b.ab, moves a.ab and drops c.ab. Until it has started, release 1 can come back whole; once it has,
// the files that only release 1 had go, and no other file of the folder does.
TEST_F(ResDownloadMgrTest, WhatAReleaseReplacesMovesOrDropsGoesOnlyOnceItHasStarted) {
    AssetPathCache& copies = AssetPathCache::Instance();
    const auto files = [this] { return ListFiles(Save.GetPath(), Depth::All); };
    const auto contents = [] { return ContentOf("a.ab") + ContentOf("b.ab") + ContentOf("c.ab"); };
    const std::string first = Release({{"a.ab", "a.ab", "a"}, {"b.ab", "b.ab", "b1"}, {"c.ab", "c.ab", "c"}});
    ASSERT_TRUE(Compare(first));
    Download();
    copies.ProveRelease();
    ASSERT_TRUE(Compare(first));
    EXPECT_FALSE(copies.IsReleaseKept()) << "nothing has changed";
    EXPECT_THAT(files(), ElementsAre("a.ab", "b.ab", "c.ab", "game2.qdb"));
    Save.Write("notes/player.txt", "mine");
    Save.Write("a.ab.old", "mine too");
    const std::vector<std::string> before = files();

    const std::string second = Release({{"a.ab", "moved/a.ab", "a"}, {"b.ab", "b.ab", "b2"}});
    // The first round falls back to release 1, and the second, from the same state, lets release 2
    // start.
    for (const bool starts : {false, true}) {
        ASSERT_TRUE(Compare(second));
        Download();
        EXPECT_EQ(contents(), "ab2none");
        if (!starts) {
            EXPECT_TRUE(copies.FallBackRelease());
            EXPECT_EQ(contents(), "ab1c");
            EXPECT_EQ(files(), before);
            continue;
        }
        // While this note is set, the scripts of the release have not been adopted, and
        // ProveRelease must leave release 1 restorable.
        kAdoptionPending.Set();
        copies.ProveRelease();
        EXPECT_TRUE(copies.IsReleaseKept()) << "without its own scripts, it has not started";
        kAdoptionPending.Clear();
        copies.ProveRelease();
        EXPECT_FALSE(copies.IsReleaseKept());
        EXPECT_EQ(contents(), "ab2none");
        EXPECT_THAT(files(), ElementsAre("a.ab.old", "b.ab", "game2.qdb", "moved/a.ab", "notes/player.txt"));
    }
}

// No spool can be written, so the bundle's new file never arrives; its download from before stays known at its file.
TEST_F(ResDownloadMgrTest, ABundleWhoseNewFileCannotBeSavedKeepsItsDownload) {
    ASSERT_TRUE(Compare(Server.Offer("a.ab", "one")));
    Download();
    AssetPathCache::Instance().ProveRelease();
    // A folder with something in it stands at each worker's temporary name, so no file can be
    // opened there.
    for (int worker = 0; worker < ResDownloader::MaxWorkerNum; ++worker)
        Save.Write(fmt::format("{}{}-{}.tmp/blocked", ResSaveThread::kSpoolPrefix, ::getpid(), worker), "");
    ASSERT_TRUE(Compare(Server.Offer("a.ab", "two")));
    Download();
    EXPECT_TRUE(Update.NeedDownload("a.ab"));
    EXPECT_EQ(ContentOf("a.ab"), "one");
    EXPECT_EQ(*AssetPathCache::Instance().GetFileCrc("a.ab"), std::to_string(ResCrc32(AsBytes("one"))));
    EXPECT_FALSE(Logged.Has("another bundle is saved at its file"));
}

// The server's own folder holds the release, which such an address would have the client read as local files.
TEST_F(ResDownloadMgrTest, OnlyAWebAddressFromTheServiceIsFetchedFrom) {
    const std::string list = Server.Offer("local.ab", "l");
    for (const std::string& address :
         {"file://" + Server.Folder.GetPath() + "/", std::string(), std::string("a/../")}) {
        GameConfig::SetServerConfig("res_url", address);
        EXPECT_FALSE(Fetch(list)) << address;
        Update.StartCompareFileList();
        EXPECT_FALSE(Update.IsCompareFileListSuccess());
    }
    GameConfig::SetServerConfig("res_url", Server.GetUrl());
    EXPECT_TRUE(Fetch(list));
}

// Someone has put links in the writable folder at the names that the update writes, all leading out of it: at the
// workers' temporary files, at those of the script list and of a note, at a note, at a listed file, at a listed
// folder, and at the resource database and its journal. None may take a write outside, and none may be left in place of
// a file of the update's own.
TEST_F(ResDownloadMgrTest, NoLinkInTheWritableFolderTakesAWriteOutsideIt) {
    namespace fs = std::filesystem;
    const test::TempFolder outside;
    outside.Write("file", "kept");
    std::vector<std::string> linked = {"_list.db.~pending", "game2.qdb.mixed.~pending", "_list.db.pending",
                                       "listed.ab"};
    for (int worker = 0; worker < ResDownloader::MaxWorkerNum; ++worker)
        linked.push_back(fmt::format("{}{}-{}.tmp", ResSaveThread::kSpoolPrefix, ::getpid(), worker));
    for (const std::string& name : linked)
        fs::create_symlink(outside / "file", Save / name);
    fs::create_directory_symlink(outside.GetPath(), Save / "folder");
    // The fixture has the database open, so it is closed while links take the place of its files.
    AssetPathCache::Instance().CloseDB();
    for (const char* database : {"game2.qdb", "game2.qdb-journal"}) {
        fs::remove(Save / database);
        fs::create_symlink(outside / database, Save / database);
    }
    AssetPathCache::Instance().InitDB();

    ASSERT_TRUE(Compare(Server.Offer("listed.ab", "new") + Server.Offer("folder/inside.ab", "in")));
    Download();
    EXPECT_TRUE(ScriptList::Save(AsBytes("list")));
    EXPECT_TRUE(kBetweenVersions.Set());
    EXPECT_TRUE(kAdoptionPending.Set());

    EXPECT_EQ(outside.Read("file"), "kept");
    // The two database targets do not exist at the start, so finding one of them here would mean a
    // write through its link.
    EXPECT_THAT(ListFiles(outside.GetPath(), Depth::All), ElementsAre("file"));
    for (const char* own : {"listed.ab", "_list.db", "game2.qdb.mixed", "_list.db.pending", "game2.qdb"})
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Save / own))) << own;
    EXPECT_EQ(Save.Read("listed.ab"), "new");
    // A link in place of a file is replaced, but the file below a linked folder is not saved and
    // stays needed.
    EXPECT_THAT(Update.GetDownLoadList(), ElementsAre("folder/inside.ab"));
}

TEST_F(ResDownloadMgrTest, AWrongChecksumEndsAfterThreeAttemptsButAFailedTransferGetsMoreRounds) {
    Server.Misbehave("damaged", {Fault::Damage}, TestServer::kForEver);
    Server.Misbehave("refused", {Fault::Refuse}, 7);
    ASSERT_TRUE(Compare(Server.Offer("damaged", "dd") + Server.Offer("refused", "rr")));
    Download();
    // The batch may end with refused still missing; later rounds go on by themselves, so the test
    // waits for it separately.
    ASSERT_TRUE(StepUntil([this] { return !Update.NeedDownload("refused"); }));

    // Three requests for damaged, and for refused the seven failures and the one that succeeds.
    EXPECT_THAT(Server.TakeRequests(), testing::AllOf(testing::Contains("damaged").Times(3), testing::SizeIs(3 + 8)));
    // A file that was given up counts as done with its full length, or progress would never reach
    // its end.
    EXPECT_THAT(Numbers(Update.GetBatchProgress()), ElementsAre(2, 2, 4, 4));
    EXPECT_FALSE(FileExists(Save / "damaged"));

    Server.Behave();
    Download();
    EXPECT_EQ(Save.Read("damaged"), "dd");
}

// The server sends 4,000 bytes a second in tenths of a second. The rule's window is short to keep the test quick.
TEST(ResDownloadStallTest, ATransferBelowTheLeastRateFailsAfterItsAttemptsAndAFasterOneEnds) {
    test::DownloadRig rig(4000);
    const std::string content(8000, 's');
    ASSERT_TRUE(rig.Compare(rig.Server.Offer("slow", content)));
    // At 4,000 bytes a second, half a second brings about 2,000 bytes where this rule asks for
    // 4,000, so the attempts fail. The rule further down asks for 1,000, and the same transfer
    // passes in about two seconds.
    rig.Update.GetResDownloader().SetStallRule({.minBytesPerSecond = 8000, .rateWindowSeconds = 0.5});
    rig.Update.SetTreadNum(1);
    rig.Update.StartDownload(0);
    ASSERT_TRUE(rig.StepUntil([&] { return rig.IsBatchDone(); }));
    EXPECT_TRUE(rig.Update.NeedDownload("slow"));
    EXPECT_THAT(rig.Server.TakeRequests(), testing::Contains("slow").Times(testing::Ge(3)));
    EXPECT_TRUE(rig.Logged.Has("the transfer has stalled"));

    rig.Update.GetResDownloader().SetStallRule({.minBytesPerSecond = 2000, .rateWindowSeconds = 0.5});
    // No new batch is started: the file is taken up again in a later round.
    ASSERT_TRUE(rig.StepUntil([&] { return !rig.Update.NeedDownload("slow"); }));
    EXPECT_EQ(rig.Save.Read("slow"), content);
}

TEST_F(ResDownloadMgrTest, ManyFailingFilesDoNotHoldUpTheRestOfTheBatch) {
    std::string list = Server.Offer("last", "x");
    // These twelve are not on the server. With three workers, retrying them without end would keep
    // last waiting.
    for (int i = 0; i < 12; ++i)
        list += fmt::format("gone{0}|gone{0}|1|1|5\n", i);
    ASSERT_TRUE(Compare(list));
    Download();
    EXPECT_FALSE(Update.NeedDownload("last"));
}

TEST_F(ResDownloadMgrTest, CancellingAndNewBatchesNeitherLoseNorRepeatAFile) {
    Server.Misbehave("busy", {Fault::Refuse}, 2);
    ASSERT_TRUE(Compare(Server.Offer("busy", "b", 3) + Server.Offer("queued", "q", 2) + Server.Offer("pending", "p")));
    Update.SetTreadNum(1);
    Update.StartDownload(0);
    Step(5);
    ASSERT_EQ(Update.GetResDownloader().GetTaskNum(), 1);

    Update.CancelDownloadBundleList({"busy", "queued", "pending", "unknown"});
    Step(5);
    EXPECT_EQ(Update.GetResDownloader().GetTaskNum(), 0);

    Download();
    EXPECT_THAT(Numbers(Update.GetBatchProgress()), ElementsAre(3, 3, 3, 3));
    // Two refusals and one success for busy, and one request for each of the others: what was
    // cancelled came back once.
    EXPECT_THAT(Server.TakeRequests(), testing::UnorderedElementsAre("busy", "busy", "busy", "queued", "pending"));
}

TEST_F(ResDownloadMgrTest, AFileThatCannotBeWrittenOrRecordedStaysNeeded) {
    // A folder of that name stands where the file should go.
    Save.Write("blocked/inside", "");
    ASSERT_TRUE(Compare(Server.Offer("blocked", "b", 1) + Server.Offer("unrecorded", "u")));
    Download(1);
    AssetPathCache::Instance().ClearCrcDic();
    EXPECT_FALSE(AssetPathCache::Instance().GetFileCrc("blocked"));

    // With the database closed, no row can be stored, and without its row a file still counts as
    // needed.
    AssetPathCache::Instance().CloseDB();
    Download();
    EXPECT_THAT(Update.GetDownLoadList(), ElementsAre("blocked", "unrecorded"));
}

TEST_F(ResDownloadMgrTest, AListIsTriedThreeTimesButAVersionThatIsNoNumberOnlyOnce) {
    // The answer arrives whole but cannot be unpacked, which counts as a failed attempt.
    Server.Offer("filelistx2_1.db", "not compressed");
    Update.StartGetFileList();
    ASSERT_TRUE(StepUntil([this] { return Update.GetFileListFetch().IsFinish(); }));
    EXPECT_EQ(Logged.Count("FileList Data Not Correct!"), 3);
    Update.StartCompareFileList();
    EXPECT_TRUE(Update.IsCompareFileListFinish() && !Update.IsCompareFileListSuccess());

    GameConfig::SetClientConfig("VersionUrl", Server.GetUrl());
    // next is no number and fails after one request; 12 with a line break after it is accepted.
    for (const std::string_view version : {"next", "12\n"}) {
        Server.TakeRequests();
        Server.Offer("versionx", version);
        Update.StartGetVersion();
        ASSERT_TRUE(StepUntil([this] { return Update.GetVersionFetch().IsFinish(); }));
        EXPECT_EQ(Update.GetVersionFetch().IsSuccess(), version != "next");
        EXPECT_THAT(Server.TakeRequests(), ElementsAre("versionx"));
    }
    EXPECT_EQ(Update.GetNewVersion(), 12);
}

TEST_F(ResDownloadMgrTest, AScriptListIsAdoptedOnlyIfItNamesBundlesAndAllAreHere) {
    ASSERT_TRUE(Compare(Server.Offer("new.ab", "n")));
    Download();
    // The first list names no bundle, the second names one that is absent, and the third only one
    // that is present, amid blank lines. The check at the top of each round shows that the list
    // before was not adopted; the third is checked after the loop.
    for (const std::string_view list : {"\r\n", "new.ab\nabsent.ab\n", "\nnew.ab\r\n"}) {
        EXPECT_FALSE(FileExists(ScriptList::GetSavePath()));
        Server.OfferList("script_list_1.db", list);
        Update.StartGetScriptList();
        ASSERT_TRUE(StepUntil([this] { return Update.GetScriptListFetch().IsSuccess(); }));
        Update.StartCheckScriptList();
        EXPECT_TRUE(Update.IsCheckScriptListFinish());
    }
    EXPECT_EQ(Save.Read("_list.db"), Server.Folder.Read("android/script_list_1.db"));
}

} // namespace
} // namespace vantor
