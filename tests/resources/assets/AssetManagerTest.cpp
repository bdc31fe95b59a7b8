/*
 * Loads assets out of three small bundles written to disk and checks what a request reports, what
 * stays in memory and when it goes. A test asks the manager for assets by bundle and name, steps
 * the engine until the tasks have ended, and compares request numbers with their outcome. The
 * expected results hold numbers counted from 1, so the order of the load calls matters. An engine
 * Ref turns empty when its object is destroyed, which is how the tests see that an asset has gone.
 */
#include "resources/assets/AssetManager.h"

#include "base/Picture.h"
#include "core/config/GameConfig.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/world/StoredTypes.h"
#include "support/LinkAsset.h"
#include "support/LogCapture.h"
#include "support/TestBundles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vantor {
namespace {

using engine::Ref;
using engine::TextAsset;
using test::LinkAsset;

struct AssetManagerTest : testing::Test, test::TestEngine {
    using Results = std::map<int, bool>;

    AssetManagerTest() {
        engine::StoredTypes::Get().Add<LinkAsset>();
        // The links form a chain: a.ab's link points to b.ab's, which points to the note in c.ab.
        WriteBundle(*this, "a.ab", {{"note.txt", "x"}, {"link.json", LinkAsset::Document(R"("b.ab:link")")}});
        WriteBundle(*this, "b.ab", {{"link.json", LinkAsset::Document(R"("c.ab:note")")}});
        WriteBundle(*this, "c.ab", {{"note.txt", "y"}});
    }

    Results Finish() {
        FinishAssetTasks(*this);
        Results results;
        bool success = false;
        // Number 0 means that nothing is left to report. Fetching takes a report away, so a second
        // call returns only what has finished since.
        while (const int id = Assets.GetFinishRequest(success))
            results[id] = success;
        return results;
    }

    AssetManager& Assets = AssetManager::Instance();
};

TEST_F(AssetManagerTest, ARequestFailsOnlyIfItsBundleCannotBeOpened) {
    App.Write("packaged/android/damaged.ab", "no archive");
    const test::LogCapture log;
    // A request without a bundle name gets 0 and uses up no number: the next one is 1.
    EXPECT_EQ(Assets.LoadAssetAsync("", "note", false), 0);
    Assets.LoadAssetAsync("A.ab", "note", false);
    Assets.LoadAssetAsync("a.ab", "note", true);
    // Only request 3 can give the warning: 4 asks for it too but fails for lack of a bundle, and 6
    // finds nothing without having asked.
    Assets.TellIfMissing(Assets.LoadAssetAsync("a.ab", "absent", false));
    Assets.TellIfMissing(Assets.LoadAssetAsync("missing.ab", "note", false));
    Assets.LoadAssetAsync("damaged.ab", "note", false);
    Assets.LoadAssetAsync("a.ab", "also absent", false);
    EXPECT_FALSE(Assets.GetAssetObj("a.ab", "note"));

    EXPECT_EQ(Finish(), (Results{{1, true}, {2, true}, {3, true}, {4, false}, {5, false}, {6, true}}));
    // The scripts' success that brought nothing is told, with both names; the framework's is not.
    EXPECT_EQ(log.Count("holds no asset"), 1);
    EXPECT_EQ(log.Count("The bundle a.ab holds no asset absent", Severity::Warning), 1);
    EXPECT_TRUE(Assets.GetAssetObjWithType<TextAsset>("a.AB", "note"));
    EXPECT_FALSE(Assets.GetAssetObjWithType<LinkAsset>("a.ab", "note"));
    EXPECT_FALSE(Assets.GetAssetObj("a.ab", "absent"));
    // a.ab in all its spellings, missing.ab and damaged.ab: a bundle that failed to open is
    // counted too.
    EXPECT_EQ(Assets.GetBundleNum(), 3);
}

TEST_F(AssetManagerTest, DependenciesOfAnyDepthLoadFirstAndGoWithTheLastRequest) {
    std::filesystem::remove_all(App / "resources");
    Assets.AddDependency("a.ab", {"B.ab"});
    // The first declaration for a bundle stands. Were this one added, four bundles would be
    // counted below instead of three.
    Assets.AddDependency("a.ab", {"ignored.ab"});
    Assets.AddDependency("b.ab", {"c.ab"});
    // One task at a time, the asset's foremost: the farthest bundle opens last.
    Assets.SetMaxTaskNum(1);
    const int first = Assets.LoadAssetAsync("a.ab", "link", true);
    Finish();
    const Ref<LinkAsset> link = Assets.GetAssetObjWithType<LinkAsset>("a.ab", "link");
    const Ref<engine::Object> note = engine::Cast<LinkAsset>(link->To[0].Get())->To[0];
    EXPECT_TRUE(note);
    EXPECT_EQ(Assets.GetBundleNum(), 3);

    // This request holds c.ab by itself, so releasing the first one takes a.ab and b.ab away and
    // leaves the note alive. The repeated release must not count against c.ab.
    const int second = Assets.LoadAssetAsync("c.ab", "note", false);
    Assets.UnLoad(first);
    Assets.UnLoad(first);
    Finish();
    EXPECT_TRUE(!link && note);
    EXPECT_EQ(Assets.GetBundleNum(), 1);

    Assets.UnLoad(second);
    Finish();
    EXPECT_FALSE(note);
    EXPECT_EQ(Assets.GetBundleNum(), 0);
}

TEST_F(AssetManagerTest, CircularAndVeryDeepDependenciesEnd) {
    constexpr int kDepth = 100'000;
    for (int i = 0; i < kDepth; ++i)
        Assets.AddDependency(fmt::format("{}.ab", i), {fmt::format("{}.ab", i + 1)});
    // The walk has to get through a chain of 100,000 bundles; one nested call per link could use
    // up the stack.
    EXPECT_FALSE(Assets.GetBundleInfo("0.ab")->IsDependencesLoaded());

    // a.ab waits for itself and for b.ab, which waits for a.ab. A load that insisted on all of
    // them first would never end.
    Assets.AddDependency("a.ab", {"b.ab", "a.ab"});
    Assets.AddDependency("b.ab", {"a.ab"});
    EXPECT_TRUE(TryLoadAsset(*this, "a.ab", "note"));
}

TEST_F(AssetManagerTest, AReleasedRequestIsNeverReportedAndANewOneKeepsItsBundle) {
    Assets.UnLoad(Assets.LoadAssetAsync("a.ab", "note", false));
    EXPECT_EQ(Finish(), Results());
    EXPECT_EQ(Assets.GetBundleNum(), 0);

    // Request 2 finishes, but is released before its report is fetched, so the report must vanish.
    // Request 3 follows before the next step and takes the bundle over: the same note object is
    // still alive at the end.
    const int unseen = Assets.LoadAssetAsync("a.ab", "note", false);
    FinishAssetTasks(*this);
    const Ref<engine::Object> note = Assets.GetAssetObj("a.ab", "note");
    Assets.UnLoad(unseen);
    Assets.LoadAssetAsync("a.ab", "note", false);
    EXPECT_EQ(Finish(), (Results{{3, true}}));
    EXPECT_TRUE(note);
}

TEST_F(AssetManagerTest, ADroppedAssetGoesWithTheNextReleaseAndCanBeLoadedAgain) {
    const Ref<engine::Object> kept = TryLoadAsset(*this, "a.ab", "note");
    const Ref<engine::Object> dropped = TryLoadAsset(*this, "c.ab", "note");
    Assets.DelAssetRef("C.ab", "note");
    EXPECT_TRUE(dropped && !Assets.GetAssetObj("c.ab", "note"));

    Assets.UnLoadUnuseAsset();
    Finish();
    EXPECT_TRUE(kept && !dropped);
    EXPECT_TRUE(TryLoadAsset(*this, "c.ab", "note"));
}

TEST_F(AssetManagerTest, ADroppedSoundLosesItsSamplesUntilItIsLoadedAgain) {
    using namespace std::string_literals;
    // The s suffix matters: the content holds zero bytes, at the first of which a plain literal
    // would end.
    WriteBundle(
        *this, "s.ab",
        {{"beep.wav", "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x80\x3E\0\0\2\0\x10\0data\4\0\0\0xyxy"s}});
    const Ref<engine::AudioClip> clip = test::LoadAsset<engine::AudioClip>(*this, "s.ab", "beep");
    Assets.DelAssetRef("s.ab", "beep");
    EXPECT_FALSE(clip->GetSamples());
    EXPECT_TRUE(test::LoadAsset<engine::AudioClip>(*this, "s.ab", "beep").GetSamples());
}

TEST_F(AssetManagerTest, ResourceModeOpensNoBundle) {
    std::filesystem::remove_all(App / "packaged");
    GameConfig::SetClientConfig("ResRawMode", "true");
    Assets.Start();
    Assets.LoadAssetAsync("a.ab", "link", false);
    Assets.LoadAssetAsync("a", "link", false);
    EXPECT_EQ(Finish(), (Results{{1, true}, {2, false}}));
    EXPECT_TRUE(Assets.GetAssetObjWithType<LinkAsset>("a.ab", "link")->To[0]);
}

TEST_F(AssetManagerTest, F6WritesTheBundlesInTheOrderTheyWereAskedFor) {
    Assets.AddDependency("a.ab", {"B.ab"});
    Assets.LoadAssetAsync("A.ab", "note", false);
    Assets.SetRoleLevel(7);
    Assets.LoadAssetAsync("c.ab", "note", false);
    Assets.LoadAssetAsync("a.ab", "link", false);
    engine::Input::PostKey(engine::Key::F6, true);
    Step(1, 2.5f);
    Assets.Update();
    // Each bundle appears once, in the spelling first given: a.ab from the declaration, not A.ab
    // from the request. B.ab follows the bundle that needs it, and the role level set between the
    // requests leaves a line of its own.
    EXPECT_EQ(Save.Read("bundles.txt"), "a.ab\nB.ab\nlv_7_0\nc.ab\n");
}

TEST_F(AssetManagerTest, APackagedPictureBecomesOneTextureThatGoesWithItsRequest) {
    App.Write("packaged/logo", AsText(EncodePng({2, 1, {{}, {}}})));
    StreamingAssets& files = Assets.GetStreamingAssets();
    const int id = files.LoadStreamingAssetAsync("logo");
    ASSERT_TRUE(StepUntil([&] {
        Assets.Update();
        return files.GetTexture2D_StreamingAsset("logo") != nullptr;
    }));
    const Ref<engine::Object> texture = files.GetTexture2D_StreamingAsset("logo");
    EXPECT_EQ(texture.Get(), files.GetTexture2D_StreamingAsset("logo"));
    files.UnloadStreamingAsset(id);
    EXPECT_FALSE(texture);
}

TEST_F(AssetManagerTest, PackagedFilesAreSharedUntilTheirLastRequestGoes) {
    App.Write("packaged/notes/a b.txt", "hello");
    StreamingAssets& files = Assets.GetStreamingAssets();
    for (const char* path : {"notes/a b.txt", "notes/a b.txt", "missing.txt", "notes/a b.txt"})
        files.LoadStreamingAssetAsync(path);
    // Request 4 is released before a step was taken, so it is never reported; requests 1 and 2
    // still want the same file.
    files.UnloadStreamingAsset(4);
    EXPECT_FALSE(files.GetText_StreamingAsset("notes/a b.txt"));

    Results results;
    ASSERT_TRUE(StepUntil([&] {
        Assets.Update();
        files.CheckStreamingRequests();
        bool success = false;
        while (const int id = files.GetFinishStreamingRequest(success))
            results[id] = success;
        return results.size() >= 3;
    }));
    EXPECT_EQ(results, (Results{{1, true}, {2, true}, {3, false}}));

    EXPECT_FALSE(files.GetTexture2D_StreamingAsset("notes/a b.txt"));
    files.UnloadStreamingAsset(1);
    // A number counts once: if the second release were taken for request 2, the text would be gone
    // already.
    files.UnloadStreamingAsset(1);
    EXPECT_EQ(files.GetText_StreamingAsset("notes/a b.txt"), "hello");
    files.UnloadStreamingAsset(2);
    EXPECT_FALSE(files.GetText_StreamingAsset("notes/a b.txt"));
}

} // namespace
} // namespace vantor
