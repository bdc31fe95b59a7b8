/*
 * Runs a test client against script bundles in two places, the packaged folder under App and the
 * download folder under Save, and checks which copy answers a script's require. Each test writes
 * bundles and a compressed list of them, starts the client, and then sends it back to the Loading
 * state so that the scripts load again from what has changed on disk. Results are read through Lua
 * with Eval, through the log, and through the files and records left behind. Steps drive the
 * loading, so a test waits with StepUntil before it looks.
 */
#include "base/BZip2.h"
#include "base/Digest.h"
#include "base/Files.h"
#include "base/ScopeExit.h"
#include "core/GameStateMachine.h"
#include "core/GameTool.h"
#include "core/config/UserRecord.h"
#include "resources/assets/AssetConfig.h"
#include "resources/assets/AssetManager.h"
#include "resources/assets/AssetPathCache.h"
#include "resources/assets/KeptFiles.h"
#include "resources/update/UpdateNote.h"
#include "script/ScriptManager.h"
#include "support/TestBundles.h"
#include "support/TestClient.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vantor {
namespace {

struct ScriptArchivesTest : testing::Test, test::TestClient {
    // Gives each test a packaged first.ab that can start by itself, as it holds a main.lua that
    // returns a table. A test that writes first.ab again replaces this copy. The empty notes.txt
    // is there to show that a file without the .lua ending is no module.
    ScriptArchivesTest() {
        Config["ScriptRawMode"] = Config["ResRawMode"] = "false";
        WriteArchive("first.ab", {{"main.lua", "return {}"}, {"ui/panel.lua", "return 'first'"}, {"notes.txt", ""}});
    }

    static std::string Encipher(std::string_view plain) {
        return std::string(AsText(GameTool::Encrypt(AsBytes(plain), GameTool::mEncryptKey, GameTool::mEncryptIv)));
    }
    static std::string Compress(std::string_view list) { return std::string(AsText(CompressBZip2(AsBytes(list)))); }
    // The modules go into an archive, the archive is enciphered twice, and the result is the entry
    // data.bytes of the bundle. MakeBundle builds the inner archive as well as the outer bundle in
    // ReleaseOf, so both have the same format.
    void WriteArchive(std::string_view bundle, const StringMap& modules) {
        WriteBundle(*this, bundle, {{"data.bytes", Encipher(Encipher(test::MakeBundle(modules)))}});
    }
    /// A script bundle as the server sends it, around an archive.
    static std::string ReleaseOf(const std::string& archive) {
        return test::MakeBundle({{"data.bytes", Encipher(Encipher(archive))}});
    }
    static bool IsPlaying() { return GameStateMachine::Instance().IsIn(GameStateID::Playing); }
};

TEST_F(ScriptArchivesTest, TheFirstListedBundleProvidesAModuleAndAReloadReadsTheListAnew) {
    WriteArchive("second.ab",
                 {{"main.lua", "return {}"}, {"ui/panel.lua", "return 'second'"}, {"more.lua", "return 2"}});
    // The list mixes a capital letter, CR LF line ends, a blank line and a last line without an
    // end. Both bundles must load in spite of that.
    App.Write("packaged/android/script_list.cfg", Compress("First.ab\r\n\r\nsecond.ab"));
    Boot();
    // Both bundles hold ui/panel.lua, so "first" shows that the order of the list decides. Only
    // second.ab holds more.lua, so "2" shows that the later bundle is still searched.
    EXPECT_EQ(Eval("require('ui.panel') .. require('more')"), "first2");
    EXPECT_EQ(Eval("dofile('ui/panel.lua') .. loadfile('more.lua')()"), "first2");
    EXPECT_EQ(Eval("pcall(require, 'notes')"), "false");
    EXPECT_TRUE(Logged.Has("ScriptManager: Can't Find ZipFile notes!"));
    // The boot leaves the packaged list in the download folder byte for byte, still compressed.
    // Later loads read that copy, which is why the test rewrites _list.db from here on.
    EXPECT_EQ(Save.Read("_list.db"), App.Read("packaged/android/script_list.cfg"));
    EXPECT_EQ(Eval("VantorClient.AssetManager.GetInstance():GetFinishRequest()"), "0");

    // The new list drops first.ab. The scripts can still start, because second.ab has a main.lua
    // of its own.
    Save.Write("_list.db", Compress("second.ab\n"));
    GameStateMachine::Instance().ChangeState(GameStateID::Loading);
    // A single step gets the first load under way without finishing it, so that the second change
    // of state interrupts it.
    Step();
    GameStateMachine::Instance().ChangeState(GameStateID::Loading); // While the archives are still loading.
    ASSERT_TRUE(StepUntil([] { return GameStateMachine::Instance().IsIn(GameStateID::Playing); }));
    // "second" shows that the list was read anew and that the archive of first.ab no longer
    // answers, although its file is still in the package.
    EXPECT_EQ(Eval("require('ui.panel')"), "second");
    // The pending asset work has to end before the check, which then shows that the bundle itself
    // is not kept loaded while its scripts are in use.
    FinishAssetTasks(*this);
    EXPECT_FALSE(AssetManager::Instance().GetBundleInfo("second.ab")->IsLoaded());
}

TEST_F(ScriptArchivesTest, ADamagedListBundleOrArchiveLeavesTheScriptsUnloaded) {
    // Each of these bundles fails at a different stage: torn.ab ends after 40 bytes, other.ab
    // opens but has no data.bytes, plain.ab has content that was never enciphered, and nozip.ab
    // deciphers well but to something that is no archive.
    App.Write("packaged/android/torn.ab", test::MakeBundle({{"data.bytes", "x"}}).substr(0, 40));
    WriteBundle(*this, "other.ab", {{"other.bytes", "x"}});
    WriteBundle(*this, "plain.ab", {{"data.bytes", "not enciphered"}});
    WriteBundle(*this, "nozip.ab", {{"data.bytes", Encipher(Encipher("no archive"))}});
    // The first list cannot be decompressed. The second can, but holds just a blank line and so
    // names no bundle.
    std::vector<std::string> lists = {"not compressed", Compress("\n")};
    // The sound first.ab stands before the bad bundle, so a failure here shows that one bad bundle
    // fails the whole load, even when main could be found.
    for (const char* bad : {"missing.ab", "torn.ab", "other.ab", "plain.ab", "nozip.ab"})
        lists.push_back(Compress(fmt::format("first.ab\n{}\n", bad)));

    const auto hasFailed = [this] { return Logged.Has("ScriptManager: Load Script From Bundle Error!"); };
    // No list has been written at this point, so the first load fails for want of one. The loop
    // then goes through the lists that exist but are of no use.
    Launch();
    ASSERT_TRUE(StepUntil(hasFailed)) << "without any list";
    for (const std::string& list : lists) {
        // Without this the message of the round before would satisfy hasFailed at once, and the
        // new list would go untested.
        Logged.Clear();
        Save.Write("_list.db", list);
        GameStateMachine::Instance().ChangeState(GameStateID::Loading);
        ASSERT_TRUE(StepUntil(hasFailed));
        EXPECT_FALSE(ScriptManager::Instance().IsLoadFinish());
    }
}

// Each release of first.ab passed its checksum, but cannot be opened; the packaged copy from before it then serves, and
// the download is gone, so that the next update fetches it again.
TEST_F(ScriptArchivesTest, ADownloadedBundleThatCannotBeOpenedGivesWayToTheCopyBeforeIt) {
    App.Write("packaged/android/script_list.cfg", Compress("first.ab\n"));
    // The three releases fail in deciphering, in opening the inner archive, and in opening the
    // bundle itself, which is cut off after 40 bytes.
    const std::string releases[] = {test::MakeBundle({{"data.bytes", "not enciphered"}}),
                                    test::MakeBundle({{"data.bytes", Encipher(Encipher("no archive"))}}),
                                    test::MakeBundle({{"data.bytes", "x"}}).substr(0, 40)};
    AssetPathCache& copies = AssetPathCache::Instance();
    copies.InitDB();
    // The first load runs from the packaged copy, before any download exists, so each round starts
    // from a client that works.
    Boot();
    for (const std::string& release : releases) {
        // The file and its record are put in place together, as after a download. The checks below
        // want both of them gone again.
        Save.Write("first.ab", release);
        copies.UpdateDBCache("first.ab", "first.ab", "1", AssetPathCache::kDownloaded);
        // Cleared in each round, so that finding it set afterwards shows that this round's failure
        // set it.
        kBetweenVersions.Clear();
        GameStateMachine::Instance().ChangeState(GameStateID::Loading);
        ASSERT_TRUE(StepUntil([] { return GameStateMachine::Instance().IsIn(GameStateID::Playing); }));
        EXPECT_EQ(Eval("require('ui.panel')"), "first");
        EXPECT_FALSE(FileExists(Save / "first.ab"));
        // Emptying the checksums held in memory first keeps the lookup from answering out of them,
        // so the next line tells whether the record is really gone.
        copies.ClearCrcDic();
        EXPECT_FALSE(copies.GetFileCrc("first.ab"));
        EXPECT_TRUE(kBetweenVersions.IsSet());
        FinishAssetTasks(*this);
    }
}

// Each downloaded release of first.ab opens, but its main fails; the packaged copy from before it then serves, and the
// download is gone, as with one that cannot be opened.
TEST_F(ScriptArchivesTest, ADownloadedBundleWhoseMainFailsGivesWayToTheCopyBeforeIt) {
    App.Write("packaged/android/script_list.cfg", Compress("first.ab\n"));
    const std::string panel = "return 'downloaded'";
    // The text is valid Lua, a returned table followed by a comment, so that it would load if it
    // were not damaged below.
    std::string noise = "return {} --";
    // Unsigned arithmetic wraps around, so the letters are the same in each run: i = 1 gives 'a',
    // and the next i, 1103527590, gives 16838 % 26 = 16 and so 'q'. Such letters compress poorly,
    // which leaves the deflated entry well over 1000 bytes long for the change below to land in.
    for (unsigned i = 1; noise.size() < 4000; i = i * 1103515245 + 12345)
        noise += static_cast<char>('a' + (i >> 16) % 26);
    // The archive still opens after the change, since only the content of main.lua is touched. The
    // damage comes to light when main is read.
    std::string damaged = test::MakeBundle({{"main.lua", noise}});
    damaged[damaged.find("main.lua") + 1000] ^= 0x10; // A bit of its deflated content.
    // Each archive is paired with the text that the log must show. In turn, main raises an error,
    // returns something other than a table, is missing, fails inside a module that it requires,
    // and cannot be unpacked.
    const std::pair<std::string, std::string> releases[] = {
        {test::MakeBundle({{"main.lua", "error('broken release')"}, {"ui/panel.lua", panel}}),
         "main:1: broken release"},
        {test::MakeBundle({{"main.lua", "return 5"}, {"ui/panel.lua", panel}}), "it returned a number, not a table"},
        {test::MakeBundle({{"ui/panel.lua", panel}}), "module 'main' not found"},
        {test::MakeBundle({{"main.lua", "return require('ui.panel')"}, {"ui/panel.lua", "error('deep')"}}),
         "ui.panel:1: deep"},
        {damaged, "Can't Find File main!"},
    };
    AssetPathCache& copies = AssetPathCache::Instance();
    copies.InitDB();
    Boot();
    for (const auto& [release, why] : releases) {
        Logged.Clear();
        Save.Write("first.ab", ReleaseOf(release));
        copies.UpdateDBCache("first.ab", "first.ab", "1", AssetPathCache::kDownloaded);
        kBetweenVersions.Clear();
        GameStateMachine::Instance().ChangeState(GameStateID::Loading);
        ASSERT_TRUE(StepUntil(IsPlaying)) << why;
        EXPECT_TRUE(Logged.Has(why)) << why;
        // Three of the archives hold a panel that says "downloaded", so "first" also shows that
        // nothing of a failed archive stays in use.
        EXPECT_EQ(Eval("require('ui.panel')"), "first");
        EXPECT_FALSE(FileExists(Save / "first.ab"));
        copies.ClearCrcDic();
        EXPECT_FALSE(copies.GetFileCrc("first.ab"));
        EXPECT_TRUE(kBetweenVersions.IsSet());
        FinishAssetTasks(*this);
    }
}

// Lua's own searchers, dofile and loadfile would take a "main.lua", a script or a library from the folder the client
// was started in.
TEST_F(ScriptArchivesTest, ModulesComeOnlyFromTheGamesArchives) {
    // Replaces the fixture's first.ab with one that has no main.lua, so that the only main.lua
    // left is the one in the folder the client starts in.
    WriteArchive("first.ab", {{"ui/panel.lua", "return 'first'"}});
    App.Write("packaged/android/script_list.cfg", Compress("first.ab\n"));
    App.Write("started/main.lua", "return {}");
    App.Write("started/stray.lua", "return 'stray'");
    App.Write("started/native.so", "not a library");
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(App / "started");
    // The current folder belongs to the whole process, so later tests would inherit it. The guard
    // also runs when an ASSERT leaves the test early.
    const ScopeExit back([&] { std::filesystem::current_path(before); });

    Launch();
    // Playing is not reached without main, so the test waits for the reported failure instead.
    ASSERT_TRUE(StepUntil([] { return !ScriptManager::Instance().GetLoadFailure().empty(); }));
    EXPECT_FALSE(IsPlaying());
    EXPECT_TRUE(Logged.Has("Load main.lua Error! module 'main' not found"));
    EXPECT_EQ(Eval("pcall(require, 'stray')"), "false");
    // pcall gives false and then the message, and select(2, ...) picks the message.
    EXPECT_EQ(Eval("select(2, pcall(dofile, 'stray.lua'))"),
              "cannot open stray.lua: no such file among the game's scripts");
    // The text names each place that was searched. Only package.preload and the game's scripts
    // appear, so neither package.path nor package.cpath was tried and native.so was never opened.
    EXPECT_EQ(Eval("select(2, pcall(require, 'native'))"),
              "module 'native' not found:\n\tno field package.preload['native']\n\tno module 'native' among the "
              "game's scripts");
}

// Release 2 has started; release 3 replaces first.ab and art.ab, adds third.ab and lists it first, and cannot start.
// Release 2 then serves whole, each time: its bundles and its script list, none of release 3 nor of release 1 in the
// package, whose first.ab would say "first".
TEST_F(ScriptArchivesTest, AReleaseThatCannotStartGivesWayToTheWholeReleaseBeforeIt) {
    App.Write("packaged/android/script_list.cfg", Compress("first.ab\n"));
    AssetPathCache& copies = AssetPathCache::Instance();
    copies.InitDB();
    const std::string root = AssetConfig::GetPersistentDataPath();
    // Stores a bundle as an update does, with its real checksum in the record. The old file has to
    // be set aside by vacate and keep before the new content is written over it, since that old
    // file is what must come back later. The record is written last, once the file is in place.
    const auto save = [&](const std::string& bundle, const std::string& content) {
        const auto record = copies.PrepareRecord(bundle, bundle, std::to_string(ResCrc32(AsBytes(content))));
        ASSERT_TRUE(record.vacate() && record.keep());
        WriteFileBelow(root, bundle, AsBytes(content));
        ASSERT_TRUE(record.write());
    };
    const std::string list2 = Compress("first.ab\n");
    const std::string art2 = test::MakeBundle({{"look.txt", "two"}});
    const std::string first2 =
        ReleaseOf(test::MakeBundle({{"main.lua", "return {}"}, {"ui/panel.lua", "return 'two'"}}));
    Boot();
    // Keeping begins before the first file of the release is saved, so that whatever the release
    // replaces can be brought back.
    ASSERT_TRUE(copies.KeepRelease(2, true, [](std::string_view) { return true; }));
    save("first.ab", first2);
    save("art.ab", art2);
    Save.Write("_list.db", list2);
    // No update runs in this test, so the number of the release is recorded by hand.
    UserRecord::Instance().SetInt(kResVersionRecord, 2);
    GameStateMachine::Instance().ChangeState(GameStateID::Loading);
    ASSERT_TRUE(StepUntil(IsPlaying));
    ASSERT_EQ(Eval("require('ui.panel')"), "two");
    // Once a release has started, the one before it is no longer kept. Each round below therefore
    // begins with a KeepRelease of its own.
    ASSERT_FALSE(copies.IsReleaseKept()) << "release 2 has started";
    FinishAssetTasks(*this);

    // Long enough for the load of release 2 that follows each failure on a busy machine.
    ScriptManager::Instance().SetMainLoadBound(std::chrono::seconds(1));
    // The third main catches errors in an endless loop, so a bound that merely raised one error
    // inside it would be swallowed by pcall. The fourth release fails earlier, when its bundle is
    // opened, and must lead to the same return.
    const std::pair<std::string, std::string> releases[] = {
        {ReleaseOf(test::MakeBundle({{"main.lua", "error('broken release')"}})), "main:1: broken release"},
        {ReleaseOf(test::MakeBundle({{"main.lua", "while true do end"}})), "the load of main ran past"},
        {ReleaseOf(test::MakeBundle({{"main.lua", "while true do pcall(function() while true do end end) end"}})),
         "the load of main ran past"},
        {test::MakeBundle({{"data.bytes", "not enciphered"}}), "The script bundle first.ab:"},
    };
    for (const auto& [first3, why] : releases) {
        Logged.Clear();
        ASSERT_TRUE(copies.KeepRelease(3, true, [](std::string_view) { return true; }));
        save("first.ab", first3);
        save("art.ab", test::MakeBundle({{"look.txt", "three"}}));
        // Release 2 has no third.ab, so there is no older copy to bring back. Going back has to
        // delete the file, which the check of the folder below confirms.
        save("third.ab", ReleaseOf(test::MakeBundle({{"extra.lua", "return 3"}})));
        Save.Write("_list.db", Compress("third.ab\nfirst.ab\n"));
        GameStateMachine::Instance().ChangeState(GameStateID::Loading);
        ASSERT_TRUE(StepUntil(IsPlaying)) << why;
        EXPECT_TRUE(Logged.Has(why)) << why;
        EXPECT_TRUE(Logged.Has("Release 3 cannot start: release 2, kept whole, serves again")) << why;
        // "first" here would mean that the packaged release 1 had stepped in, instead of release 2
        // from the download folder.
        EXPECT_EQ(Eval("require('ui.panel')"), "two") << why;
        EXPECT_EQ(Eval("pcall(require, 'extra')"), "false") << why;
        // Compares all three files with release 2 byte for byte, so a mixture of the two releases
        // cannot pass.
        EXPECT_EQ(Save.Read("first.ab") + Save.Read("art.ab") + Save.Read("_list.db"), first2 + art2 + list2) << why;
        EXPECT_THAT(ListFiles(Save.GetPath(), Depth::TopOnly), testing::Not(testing::Contains("third.ab"))) << why;
        EXPECT_FALSE(FileExists(root + std::string(KeptFiles::kFolder))) << why;
        EXPECT_EQ(UserRecord::Instance().GetInt(kResVersionRecord), 2) << why;
        // The number of the failed release is remembered separately, while the record of the
        // current release says 2 again.
        EXPECT_EQ(UserRecord::Instance().GetInt(kFailedVersionRecord), 3) << why;
        FinishAssetTasks(*this);
    }
}

// The bound holds for the load alone: neither a coroutine made during it nor a later call is cut short by it.
TEST_F(ScriptArchivesTest, TheBoundOnMainsLoadEndsWithTheLoad) {
    // The load itself does next to nothing, so that no machine is too busy to finish it within the bound; what runs
    // after it spins for longer than the bound in processor time, and so at least as long by the clock.
    const std::string spin = "local function spin(s) local t = os.clock() while os.clock() - t < s do end end ";
    // The coroutine is made while main loads but first runs after it, and Spin is reached through
    // the table that main returns. Both spin for 1.5 seconds against a bound of 1.
    WriteArchive("first.ab", {{"main.lua", spin + "worker = coroutine.create(function() spin(1.5) "
                                                  "return 'done' end) return {Spin = function() spin(1.5) end}"}});
    App.Write("packaged/android/script_list.cfg", Compress("first.ab\n"));
    ScriptManager::Instance().SetMainLoadBound(std::chrono::seconds(1));
    Boot();
    // A new Lua coroutine takes over the debug hook of the thread that makes it, so a bound kept
    // by such a hook could live on in the worker. The second result would then be an error message
    // instead of "done".
    EXPECT_EQ(Eval("select(2, coroutine.resume(worker))"), "done");
    Logged.Clear();
    EXPECT_TRUE(ScriptManager::Instance().CallFunction("Spin"));
    EXPECT_FALSE(Logged.Has("ran past"));
}

} // namespace
} // namespace vantor
