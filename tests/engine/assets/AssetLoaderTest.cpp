/*
 * Loads assets from bundles written on the spot and steps the engine until the loads are done. An
 * asset's references are loaded along with it, across bundles and in circles, and the tests follow
 * them through LinkAsset::To and the field of AssetUser. The rest covers failure and lifetime: bad
 * content gives no asset and a logged reason, a dropped bundle takes its objects with it, and
 * ReleaseUnusedAssets frees what nothing leads to.
 */
#include "engine/assets/AssetLoader.h"

#include "base/Picture.h"
#include "engine/assets/TextAsset.h"
#include "engine/world/Instantiate.h"
#include "engine/world/ObjectTable.h"
#include "engine/world/SceneObject.h"
#include "engine/world/Scenes.h"
#include "engine/world/StoredTypes.h"
#include "support/LinkAsset.h"
#include "support/TestBundles.h"
#include "support/TestSounds.h"

#include <gmock/gmock.h>

namespace vantor::engine {
namespace {

using test::LinkAsset;
using testing::HasSubstr;

struct AssetUser : Component {
    Ref<Object> Used;
    void ListFields(FieldVisitor& fields) override { fields("uses", Used); }
};

// The reference sits on a component of a child, so it is found only if the whole tree is searched.
// Doubled braces are fmt's way to write single ones.
std::string TreeUsing(std::string_view reference) {
    return fmt::format(R"({{"type": "SceneObject", "name": "user", "children": [{{"name": "part",
                           "components": [{{"type": "AssetUser", "uses": "{}"}}]}}]}})",
                       reference);
}

struct AssetLoaderTest : testing::Test, test::TestEngine {
    // Documents can name a type only once it is registered; an unknown one is refused, as "Alien"
    // is below.
    AssetLoaderTest() { StoredTypes::Get().Add<LinkAsset, AssetUser>(); }

    std::shared_ptr<AssetBundle> OpenArchive(const std::string& name, std::string_view archive) {
        return Loader.OpenBundleAsync(name, App.Write(name, archive));
    }
    std::shared_ptr<AssetBundle> Open(const std::string& name, const StringMap& files) {
        return OpenArchive(name, test::MakeBundle(files));
    }
    std::shared_ptr<AssetLoad> Finish(std::shared_ptr<AssetLoad> load) {
        EXPECT_TRUE(StepUntil([&] { return load->IsDone(); }));
        return load;
    }
    template <class T>
    T* Load(AssetBundle& bundle, std::string_view name) {
        // Gives null both for a failed load and for an asset of another type. The load itself is
        // let go on return, so it does not keep the asset from being released.
        return Cast<T>(Finish(bundle.LoadAsync(name))->GetAsset());
    }

    AssetLoader& Loader = AssetLoader::Get();
};

TEST_F(AssetLoaderTest, EntriesAreNamedByStemAndTypedByEnding) {
    // Folder and last ending are dropped, which leaves "Note.v2". The case of the ending does not
    // matter, but that of the name does, and .md is no known type.
    const auto bundle = Open("a.ab", {{"deep/Note.v2.TXT", "\xEF\xBB\xBFhi"}, {"none.bytes", ""}, {"readme.md", "x"}});
    const auto load = bundle->LoadAsync("Note.v2");
    // Asking again while the first load is under way gives that same load, not a second one.
    EXPECT_EQ(load, bundle->LoadAsync("Note.v2"));

    const TextAsset* note = Cast<TextAsset>(Finish(load)->GetAsset());
    ASSERT_TRUE(note);
    EXPECT_EQ(note->GetName(), "Note.v2");
    EXPECT_EQ(note->GetText(), "hi");
    // The three bytes of the UTF-8 mark are left out of the text but stay in the bytes: 3 + 2 = 5.
    EXPECT_EQ(note->GetBytes().size(), 5u);
    EXPECT_TRUE(Load<TextAsset>(*bundle, "none"));
    EXPECT_FALSE(Load<Object>(*bundle, "note.v2"));
    EXPECT_FALSE(Load<Object>(*bundle, "readme"));
}

TEST_F(AssetLoaderTest, ReferencesCrossBundlesThatAreStillOpeningAndMayFormCircles) {
    // A bare name means the asset's own bundle, and a name before the colon another one. "B.ab"
    // has to find b.ab, so case is ignored there.
    const auto a = Open("a.ab", {{"top.json", LinkAsset::Document(R"("middle", "B.ab:ring")")},
                                 {"middle.json", LinkAsset::Document(R"("bottom", "b.ab:note")")},
                                 {"bottom.json", LinkAsset::Document("")},
                                 {"ring.json", LinkAsset::Document(R"("b.ab:ring", "ring")")}});
    // Started before b.ab is opened, so the load has to wait for a bundle that its references
    // name.
    const auto load = a->LoadAsync("top");
    const auto b = Open("b.ab", {{"note.txt", "x"}, {"ring.json", LinkAsset::Document(R"("a.ab:ring")")}});

    const LinkAsset* top = Cast<LinkAsset>(Finish(load)->GetAsset());
    ASSERT_TRUE(top);
    const LinkAsset& middle = *Cast<LinkAsset>(top->To[0].Get());
    const LinkAsset& farRing = *Cast<LinkAsset>(top->To[1].Get());
    const LinkAsset& nearRing = *Cast<LinkAsset>(farRing.To[0].Get());
    EXPECT_TRUE(top->CameLast && middle.CameLast && nearRing.IsComplete);
    // Reached through a reference or loaded by name, it is one and the same object.
    EXPECT_EQ(middle.To[1].Get(), Load<TextAsset>(*b, "note"));
    EXPECT_EQ(nearRing.To[0].Get(), &farRing);
    // The ring in a.ab refers to the one in b.ab, which refers back, and also to itself. Waiting
    // for each reference to be complete first would never end.
    EXPECT_EQ(nearRing.To[1].Get(), &nearRing);
}

TEST_F(AssetLoaderTest, BadContentCostsOnlyTheAssetThatHasIt) {
    const auto bundle = Open("a.ab", {{"torn.json", R"({"type": )"},
                                      {"alien.json", R"({"type": "Alien"})"},
                                      {"wrong.json", R"({"type": "SceneObject", "layer": 99})"},
                                      {"user.json", LinkAsset::Document(R"("torn", "gone.ab:x", "builtin:x", "fine")")},
                                      {"fine.txt", "x"}});
    // Counted before the refused loads, so that an object left half made by one of them would
    // show.
    const std::size_t objectsBefore = ObjectTable::Get().GetCount();
    for (const char* name : {"torn", "alien", "wrong"}) {
        EXPECT_FALSE(Load<Object>(*bundle, name));
        EXPECT_EQ(Logged.Count(fmt::format("a.ab:{}", name), Severity::Error), 1);
    }
    EXPECT_EQ(ObjectTable::Get().GetCount(), objectsBefore);

    const auto load = Finish(bundle->LoadAsync("user"));
    const LinkAsset& user = *Cast<LinkAsset>(load->GetAsset());
    // Three references lead nowhere and stay null, but their owner still loads, and so does the
    // good one. The load reports the problem without failing.
    EXPECT_TRUE(!user.To[0] && !user.To[1] && !user.To[2] && user.To[3]);
    EXPECT_THAT(load->GetProblem(), HasSubstr("\"torn\""));
}

TEST_F(AssetLoaderTest, APictureOrSoundThatCannotBeReadIsNamedWithWhatIsWrong) {
    const Picture grey{32, 32, std::vector<Color32>(32 * 32, {128, 128, 128, 255})};
    std::string wide = test::MakeWav(0.01f);
    wide[22] = 20; // the channel count
    const Bytes jpeg = EncodeJpeg(grey, 90);
    // The JPEG lacks just its last ten bytes, so its start is intact and the fault shows only
    // while the pixels are read.
    const auto bundle = Open("media.ab", {{"cut.jpg", std::string(AsText(jpeg).substr(0, jpeg.size() - 10))},
                                          {"torn.png", std::string(AsText(EncodePng(grey)).substr(0, 60))},
                                          {"wide.wav", wide},
                                          {"text.wav", "not a sound"}});
    const std::pair<const char*, std::string_view> refused[] = {
        {"cut", "bad JPEG: the file ends before the last of its pixels"},
        {"torn", "bad PNG: the file ends early"},
        {"wide", "the sound has 20 channels, and at most 8 are supported"},
        {"text", "not a WAVE file"},
    };
    for (const auto& [name, reason] : refused) {
        EXPECT_FALSE(Load<Object>(*bundle, name));
        // The whole line is compared, so this test also fixes the wording of each reason and the
        // form "bundle:name".
        EXPECT_EQ(Logged.Count(fmt::format("Cannot load media.ab:{}: {}", name, reason), Severity::Error), 1) << name;
    }
}

TEST_F(AssetLoaderTest, AnArchiveDamagedAnywhereGivesTheRightContentOrNone) {
    const std::string text = "The quick brown fox jumps over the lazy dog, over the lazy dog.";
    const std::string archive = test::MakeBundle({{"a.txt", text}});
    for (std::size_t at = 0; at < archive.size(); ++at) {
        std::string flipped = archive;
        // XOR with a value other than 0 changes the byte for certain, so no round tests an intact
        // archive by accident.
        flipped[at] ^= 0x5A;
        // Each position is tried twice: with that one byte changed, and with the archive cut off
        // just before it.
        for (const std::string& damaged : {flipped, archive.substr(0, at)}) {
            const auto bundle = OpenArchive("a.ab", damaged);
            const auto load = bundle->LoadAsync("a");
            Loader.Wait(*load);
            const TextAsset* asset = Cast<TextAsset>(load->GetAsset());
            // Damage may cost the asset or go unnoticed where it does not matter, but wrong text
            // must not come out.
            EXPECT_TRUE(!asset || asset->GetText() == text) << at;
        }
    }
}

TEST_F(AssetLoaderTest, DroppingABundleAtAnyMomentLeavesNothingBehind) {
    const std::size_t objectsBefore = ObjectTable::Get().GetCount();
    bool finished = false;
    // Each round lets the load run one frame longer before the bundle is dropped, and the last is
    // the first in which it had finished. So the drop falls into each stage once.
    for (int frames = 0; !finished; ++frames) {
        // The tree and the link refer to each other, so counting references alone would not free
        // them.
        auto bundle = Open("a.ab", {{"tree.json", TreeUsing("link")},
                                    {"link.json", LinkAsset::Document(R"("note", "tree")")},
                                    {"note.txt", "x"}});
        const auto load = bundle->LoadAsync("tree");
        int frame = 0;
        ASSERT_TRUE(StepUntil([&] { return frame++ == frames; }));
        finished = load->IsDone();
        // This was the last owner. The load outlives it and must then count as done, without an
        // asset, so that nobody waits for it forever.
        bundle.reset();
        EXPECT_TRUE(load->IsDone() && !load->GetAsset());
        EXPECT_EQ(ObjectTable::Get().GetCount(), objectsBefore);
    }
}

TEST_F(AssetLoaderTest, ATemplateSurvivesSceneLoadsWhileItWaitsForItsReferences) {
    App.Write("scenes/empty.json", R"({"objects": []})");
    const auto bundle = Open(
        "a.ab", {{"tree.json", TreeUsing("link")}, {"link.json", LinkAsset::Document(R"("note")")}, {"note.txt", "x"}});
    const auto load = bundle->LoadAsync("tree");
    ASSERT_TRUE(StepUntil([&] {
        // Runs at each check, so scene changes also fall into the time when the tree exists but
        // its references are still on their way.
        Scenes::Get().Load("empty");
        return load->IsDone();
    }));
    const SceneObject* tree = Cast<SceneObject>(load->GetAsset());
    ASSERT_TRUE(tree);
    EXPECT_TRUE(tree->IsTemplate() && !tree->IsHidden());
}

TEST_F(AssetLoaderTest, OnlyAssetsThatNothingLeadsToAreReleased) {
    const auto bundle = Open(
        "a.ab",
        {{"tree.json", TreeUsing("link")}, {"link.json", LinkAsset::Document(R"("note", "link")")}, {"note.txt", "x"}});
    // The finished load keeps the tree, the tree its link, and the link the note. The Refs below
    // keep nothing; they just turn null when their object goes.
    auto held = Finish(bundle->LoadAsync("tree"));
    const Ref<SceneObject> tree = Cast<SceneObject>(held->GetAsset());
    const Ref<Object> note = Load<Object>(*bundle, "note");
    const Ref<Object> madeInCode = Create<TextAsset>();
    Loader.ReleaseUnusedAssets();
    ASSERT_TRUE(tree && note);

    SceneObject& instance = Instantiate(*tree);
    held.reset();
    Loader.ReleaseUnusedAssets();
    // Without its load the template goes, but the instance still uses the link, and through it the
    // note stays.
    EXPECT_TRUE(!tree && note);

    DestroyNow(instance);
    Loader.ReleaseUnusedAssets();
    // The link's reference to itself does not keep it, so the note goes too. An asset made in code
    // came from no bundle and is left alone.
    EXPECT_TRUE(!note && madeInCode);
    // Released is not lost: the bundle can load the note again.
    EXPECT_TRUE(Load<TextAsset>(*bundle, "note"));
}

TEST_F(AssetLoaderTest, ScenesReferToBuiltInResources) {
    // "near" is looked up in the link's own folder, ui/main, while "texts.ab:far" leads to the
    // folder resources/texts as if it were a bundle.
    App.Write("resources/ui/main/link.json", LinkAsset::Document(R"("near", "texts.ab:far")"));
    App.Write("resources/ui/main/near.txt", "x");
    App.Write("resources/texts/far.txt", "y");
    App.Write("scenes/first.json", fmt::format(R"({{"objects": [{}]}})", TreeUsing("ui/main/link")));
    Scenes::Get().Load("first");

    // No step lies between Load and this line, so the scene's references must be complete when
    // Load returns.
    const LinkAsset* link = Cast<LinkAsset>(SceneObject::Find("part")->GetComponent<AssetUser>()->Used.Get());
    ASSERT_TRUE(link);
    EXPECT_TRUE(link->To[0] && link->To[1]);

    App.Write("secret.txt", "z");
    // The file exists one folder above the resources, so it is the path that is refused, not a
    // missing file.
    EXPECT_FALSE(Finish(Loader.LoadResourceAsync("../secret"))->GetAsset());
}

} // namespace
} // namespace vantor::engine
