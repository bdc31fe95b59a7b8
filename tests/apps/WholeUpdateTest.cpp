// The real client, in a process of its own, goes from version 1 to version 2 of a packed game.

#include "base/Files.h"
#include "base/Text.h"
#include "core/io/SqliteTool.h"
#include "pack/Packer.h"
#include "support/Program.h"
#include "support/ProjectPaths.h"
#include "support/TestEngine.h"
#include "support/TestServer.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

namespace vantor {
namespace {

using test::TestServer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;
using Fault = TestServer::Fault;

/// Tells which scripts it has got, and quits.
std::string MainScript(int version) {
    // Doubled braces are the formatter's escape for Lua's single ones. Lua's print puts a tab
    // between its arguments, and pcall gives true only if quests.new loads, so version 2 prints
    // "playing 2", a tab, and "with quests" or "alone".
    return fmt::format(R"(return {{Start = function()
        print("playing {}", pcall(require, "quests.new") and "with quests" or "alone")
        Engine.Application.Quit()
    end}})",
                       version);
}

constexpr const char* kUpToDate = "playing 2\twith quests";

/// The address sanitizer's options of this run, and leave for the fault library to be loaded before it.
std::string SanitizerOptionsWithPreload() {
    // Options already set are kept in front: "a=1" becomes
    // "ASAN_OPTIONS=a=1:verify_asan_link_order=0". Without them no colon is written.
    const char* given = std::getenv("ASAN_OPTIONS");
    return fmt::format("ASAN_OPTIONS={}{}verify_asan_link_order=0", given ? given : "", given ? ":" : "");
}

// Packs version 1 as the installed application and version 2 as a release on the test server. The
// application and save folders last for the whole test, so several calls of Play are successive
// starts on one device.
struct WholeUpdateTest : testing::Test, test::TestEngine {
    WholeUpdateTest() {
        const test::TempFolder source;
        source.Write("1/main.ab/main.lua", MainScript(1));
        source.Write("1/same.ab/note.txt", "never changes");
        source.Write("2/main.ab/main.lua", MainScript(2));
        source.Write("2/more/quests.ab/quests/new.lua", "return {}");

        pack::Content first = pack::Content::Read({source / "1"});
        first.config = {{"LogEnable", "true"},
                        {"UpdateResEnable", "true"},
                        {"ServerUrl", Server.GetUrl()},
                        {"SecretKey", TestServer::kSecret}};
        pack::PackApplication(first, App.GetPath());
        // Folder 2 is read over folder 1: the release gets the new main.lua and the quests, and
        // keeps same.ab as installed, which no update should need to fetch.
        pack::PackRelease(pack::Content::Read({source / "1", source / "2"}), 2, Server.Folder.GetPath());
    }

    std::vector<std::string> ClientArguments() const {
        return {"--app", App.GetPath(), "--save", Save.GetPath(), "--display", "none", "--step", "0.05"};
    }

    /// One start of the client; returns its output.
    std::string Play() {
        test::Program client("vantor-client", ClientArguments());
        EXPECT_EQ(client.Wait(), 0) << client.GetOutput();
        return client.GetOutput();
    }

    // Starts the client with the fault library loaded, to fail at the given change below the save
    // folder. The folder is passed in canonical form because the library compares it with the
    // resolved paths that /proc gives for open files.
    std::string PlayWithWriteFault(std::string_view kind, int change) {
        test::Program client("vantor-client", ClientArguments(),
                             {"LD_PRELOAD=" + test::BuildPath("tests/libwrite_faults.so"),
                              SanitizerOptionsWithPreload(),
                              "VANTOR_FAULT_FOLDER=" + std::filesystem::canonical(Save.GetPath()).string(),
                              fmt::format("VANTOR_FAULT={}", kind), fmt::format("VANTOR_FAULT_AT={}", change)});
        const int result = client.Wait();
        // Only a kill that really struck may end the client by signal. After the other kinds, or
        // if the client made too few changes to reach the fault, it must still exit with 0.
        const bool isKilled = kind == "kill" && Contains(client.GetOutput(), "(write fault)");
        EXPECT_EQ(result, isKilled ? -SIGKILL : 0) << client.GetOutput();
        return client.GetOutput();
    }

    /// Looks at a copy, so that the next start finds the database just as the last one left it.
    void ExpectRowsToNameWholeFiles() const {
        const test::TempFolder copy;
        std::filesystem::copy(Save.GetPath(), copy.GetPath());
        SqliteTool database;
        database.OpenDB("URI=file:" + copy / "game2.qdb");
        // A start that was stopped early may have left no table; an empty one then gives no rows
        // to check.
        database.ExecuteCmd("CREATE TABLE IF NOT EXISTS ResInfo(FilePath, Crc)");
        // Each row must name a file in the save folder whose content has the recorded checksum,
        // compared as decimal text. A file without a row is not reported.
        for (const auto rows = database.ExecuteQuery("SELECT FilePath, Crc FROM ResInfo"); rows->Read();)
            EXPECT_EQ(std::to_string(ResCrc32(AsBytes(Save.Read(rows->GetString(0))))), rows->GetString(1));
    }

    // As a member it is ready before the constructor's body, which needs its URL and folder.
    TestServer Server;
};

TEST_F(WholeUpdateTest, TheFirstStartUpdatesTheSecondComparesAndTheThirdFetchesNothing) {
    EXPECT_THAT(Play(), HasSubstr(kUpToDate));
    // Taking the requests also clears them, so each check sees those of the latest start alone.
    // same.ab is missing here because its content did not change.
    EXPECT_THAT(Server.TakeRequests(),
                UnorderedElementsAre("audit", "filelistx2_2.db", "main.ab", "quests.ab", "script_list_2.db"));
    ExpectRowsToNameWholeFiles();

    EXPECT_THAT(Play(), HasSubstr(kUpToDate));
    // The list is fetched once more and compared, but no content follows; after that the audit
    // alone is enough.
    EXPECT_THAT(Server.TakeRequests(), ElementsAre("audit", "filelistx2_2.db"));

    EXPECT_THAT(Play(), HasSubstr(kUpToDate));
    EXPECT_THAT(Server.TakeRequests(), ElementsAre("audit"));
}

TEST_F(WholeUpdateTest, EveryFetchMayGoWrongTwice) {
    const std::pair<const char*, std::array<Fault::Kind, 2>> plan[] = {
        {"audit", {Fault::Refuse, Fault::Cut}},
        {"filelistx2_2.db", {Fault::Damage, Fault::Stall}},
        {"main.ab", {Fault::Stall, Fault::Damage}},
        {"quests.ab", {Fault::Cut, Fault::Refuse}},
        {"script_list_2.db", {Fault::Cut, Fault::Damage}},
    };
    for (const auto& [name, faults] : plan)
        for (const Fault::Kind kind : faults)
            Server.Misbehave(name, {kind});

    // The Chinese messages report a download without data for 3 seconds and a checksum that does
    // not match, so both the stalls and the damage were noticed on the way.
    EXPECT_THAT(Play(), testing::AllOf(HasSubstr("超过3秒内无下载"), HasSubstr("crc不一致"), HasSubstr(kUpToDate)));
    // Five files, each asked for three times: two faults and then the good answer.
    EXPECT_EQ(Server.TakeRequests().size(), 15u);
    ExpectRowsToNameWholeFiles();
}

TEST_F(WholeUpdateTest, WhatKeepsFailingIsMadeUpForAtALaterStart) {
    struct Start {
        const char* failing;
        Fault::Kind kind;
        const char* outcome;
    };
    // The order matters, as each start goes on from what the one before it saved. Without the list
    // the client stays at version 1; with it, main.ab arrives and version 2 plays, but alone until
    // both the quests and the script list are there.
    for (const Start& start : {Start{"filelistx2_2.db", Fault::Damage, "playing 1\talone"},
                               Start{"quests.ab", Fault::Damage, "playing 2\talone"},
                               Start{"script_list_2.db", Fault::Refuse, "playing 2\talone"},
                               Start{"script_list_2.db", Fault::Cut, "playing 2\talone"}}) {
        Server.Misbehave(start.failing, {start.kind}, TestServer::kForEver);
        EXPECT_THAT(Play(), HasSubstr(start.outcome)) << start.failing;
        ExpectRowsToNameWholeFiles();
        Server.Behave();
    }
    // Drops the requests of the failing starts.
    Server.TakeRequests();
    EXPECT_THAT(Play(), HasSubstr(kUpToDate));
    // Neither main.ab nor quests.ab is asked for again, which shows that what did arrive earlier
    // was kept.
    EXPECT_THAT(Server.TakeRequests(), ElementsAre("audit", "filelistx2_2.db", "script_list_2.db"));
    Play();
    EXPECT_THAT(Server.TakeRequests(), ElementsAre("audit", "filelistx2_2.db"));
}

// Going from 2 back to 1 must count as an update too, so the client cannot simply look for a
// higher number.
TEST_F(WholeUpdateTest, AWithdrawnReleaseIsReplacedByTheOneBeforeIt) {
    const auto release = [this](int version) {
        const test::TempFolder source;
        source.Write("main.ab/main.lua", MainScript(version));
        pack::PackRelease(pack::Content::Read({source.GetPath()}), version, Server.Folder.GetPath());
    };
    release(1);
    Play();
    release(2);
    EXPECT_THAT(Play(), HasSubstr("playing 2"));
    release(1);
    EXPECT_THAT(Play(), HasSubstr("playing 1"));
}

// Release 2 has started; release 3's main raises, and its quests would have release 2's main play alone. Each start
// then plays release 2 whole; the first says why, and the second neither fetches release 3 again nor hides why.
TEST_F(WholeUpdateTest, AReleaseThatCannotStartLeavesTheWholeOneBeforeItPlaying) {
    // Release 2 has to start once before release 3 comes, or there would be no proven release to
    // return to.
    EXPECT_THAT(Play(), HasSubstr(kUpToDate));
    const test::TempFolder source;
    source.Write("main.ab/main.lua", "error('release 3 is broken')");
    source.Write("more/quests.ab/quests/new.lua", "error('not for release 2')");
    source.Write("same.ab/note.txt", "never changes");
    pack::PackRelease(pack::Content::Read({source.GetPath()}), 3, Server.Folder.GetPath());
    Server.TakeRequests();

    EXPECT_THAT(Play(), testing::AllOf(HasSubstr("release 3 is broken"),
                                       HasSubstr("Release 3 cannot start: release 2, kept whole, serves again"),
                                       HasSubstr(kUpToDate)));
    EXPECT_THAT(Server.TakeRequests(), testing::IsSupersetOf({"main.ab", "quests.ab"}));
    ExpectRowsToNameWholeFiles();
    // Once release 2 is back in place, no file with .kept in its name may remain in any subfolder.
    EXPECT_THAT(ListFiles(Save.GetPath(), Depth::All), testing::Each(testing::Not(HasSubstr(".kept"))));

    EXPECT_THAT(Play(), testing::AllOf(HasSubstr("Release 3 has failed to start on this device, so release 2 serves"),
                                       HasSubstr(kUpToDate)));
    EXPECT_THAT(Server.TakeRequests(), ElementsAre("audit"));
}

/// An update makes over a hundred changes to files, which are dealt out to this many cases of each kind of fault.
constexpr int kShares = 4;

struct WriteFaultTest : WholeUpdateTest, testing::WithParamInterface<std::tuple<const char*, int>> {};

// Each case begins at its own share and moves on by kShares: share 2 tries changes 2, 6, 10 and so
// on. Together the four shares hit every change once, up to where the client makes no more.
TEST_P(WriteFaultTest, AtEachChangeOfAFileInTurnTheNextStartEndsUpToDate) {
    auto [kind, change] = GetParam();
    for (; !HasFailure(); change += kShares) {
        SCOPED_TRACE(change);
        // Every round starts from an empty save folder, so that the client makes the whole update
        // again and the count of changes starts from the same state.
        std::filesystem::remove_all(Save.GetPath());
        std::filesystem::create_directory(Save.GetPath());
        // No fault was reported, so the update has fewer changes than this and the share is done.
        if (!Contains(PlayWithWriteFault(kind, change), "(write fault)"))
            break;
        ExpectRowsToNameWholeFiles();
        // The library counts from 1, so a fault at change 0 never strikes: this is a plain start
        // that has to repair what the last one left.
        EXPECT_THAT(PlayWithWriteFault("once", 0), HasSubstr(kUpToDate));
        EXPECT_THAT(ListFiles(Save.GetPath(), Depth::TopOnly), testing::Each(testing::Not(testing::EndsWith(".tmp"))));
    }
    // Guards against a loop that ends at once because the library was not loaded or watched the
    // wrong folder; the test would otherwise pass without trying anything.
    EXPECT_GT(change, 20) << "the faults did not reach the client";
}

// Range leaves out its end, so the shares are 1 to 4, which makes 12 cases with names such as
// once1 and kill4.
INSTANTIATE_TEST_SUITE_P(Kinds, WriteFaultTest,
                         testing::Combine(testing::Values("once", "full", "kill"), testing::Range(1, kShares + 1)),
                         [](const auto& each) {
                             return fmt::format("{}{}", std::get<0>(each.param), std::get<1>(each.param));
                         });

} // namespace
} // namespace vantor
