/*
 * Packs a small game, in process through PackApplication or by running vantor-pack, and checks the
 * files written, what the client reads back from them, and the messages and exit codes for bad
 * input. The fixture writes one valid game, and the tests change it, lay a second folder over it
 * or bring their own content. Where packing must fail, the output folder must also stay empty.
 */
#include "pack/Packer.h"

#include "base/Digest.h"
#include "base/Files.h"
#include "core/config/GameConfig.h"
#include "engine/assets/TextAsset.h"
#include "engine/world/ObjectTable.h"
#include "engine/world/StoredTypes.h"
#include "resources/assets/AssetPathCache.h"
#include "support/LinkAsset.h"
#include "support/Program.h"
#include "support/TestBundles.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace vantor::pack {
namespace {

using test::LinkAsset;
using testing::HasSubstr;

struct PackerTest : testing::Test, test::TestEngine {
    PackerTest() {
        // Registers the test's own asset type in this process. The link documents below are packed
        // through PackApplication, not by the separate program, for this reason.
        engine::StoredTypes::Get().Add<LinkAsset>();
        Source.Write("game/config.json", R"({"FPS": 60, "LogEnable": true})");
        // Holds this bundle back from the application: it is absent from the packed files and has
        // no checksum there, but a release writes it.
        Source.Write("game/pack.json", R"({"maps/far.ab": {"priority": -3, "packaged": false}})");
        Source.Write("game/README.md", "passed over");
        Source.Write("game/scripts.ab/main.lua", "return {}");
        Source.Write("game/maps/far.ab/far.txt", "far");
        // The first path does not exist, so the recipe falls through to the second, a file beside
        // the game folder and so not content itself. The asset "font" must then read "glyphs".
        Source.Write("game/ui.ab/fonts/font.bytes.make",
                     fmt::format(R"({{"make": "copy", "from": ["/none", "{}"]}})", Source.Write("system", "glyphs")));
        Source.Write("game/resources/boot/hint.txt", "hint");
        Source.Write("game/scenes/first.json", R"({"objects": [{"name": "a"}]})");
    }

    // Maps each file's path within the folder to its bytes, so that comparing two maps compares
    // names and contents at once, wherever the folders lie.
    static StringMap ReadAll(const std::string& folder) {
        StringMap files;
        for (const std::string& path : ListFiles(folder, Depth::All))
            files[path] = AsText(*ReadFile(folder + "/" + path));
        return files;
    }

    test::TempFolder Source;
};

TEST_F(PackerTest, TheClientReadsWhatIsPacked) {
    // One link for each kind of target: an asset of the same bundle, one of another bundle that is
    // not packaged, and one from the resources folder.
    Source.Write("game/ui.ab/link.json", LinkAsset::Document(R"("font", "maps/far.ab:far", "boot.ab:hint")"));
    const std::size_t objectsBefore = engine::ObjectTable::Get().GetCount();
    PackApplication(Content::Read({Source / "game"}), App.GetPath());
    // Packing runs inside the test's engine, so an object that it made and did not destroy would
    // show in this count.
    EXPECT_EQ(engine::ObjectTable::Get().GetCount(), objectsBefore);

    // The list is exact, so it also proves that README.md, pack.json and the bundle held back are
    // not shipped.
    EXPECT_THAT(ListFiles(App.GetPath(), Depth::All),
                testing::ElementsAre("packaged/android/filelistx2.db", "packaged/android/script_list.cfg",
                                     "packaged/android/scripts.ab", "packaged/android/ui.ab", "packaged/config.game",
                                     "resources/boot/hint.txt", "scenes/first.json"));
    // The setting's name must not be readable in the packed file, though the client gets its value
    // from there.
    EXPECT_THAT(App.Read("packaged/config.game"), Not(HasSubstr("FPS")));
    GameConfig::Init();
    EXPECT_EQ(GameConfig::GetClientConfigInt("FPS"), 60);
    EXPECT_EQ(test::LoadAsset<engine::TextAsset>(*this, "ui.ab", "font").GetText(), "glyphs");

    AssetPathCache::Instance().InitFileList();
    // The file list keeps the checksum as decimal text, taken over the whole bundle file as
    // written.
    EXPECT_EQ(*AssetPathCache::Instance().GetFileCrc("ui.ab"),
              std::to_string(ResCrc32(AsBytes(App.Read("packaged/android/ui.ab")))));
    EXPECT_FALSE(AssetPathCache::Instance().GetFileCrc("maps/far.ab"));
}

TEST_F(PackerTest, TheSameContentGivesTheSameBytesWhereverAndWheneverItWasWritten) {
    std::filesystem::copy(Source / "game", Source / "moved", std::filesystem::copy_options::recursive);
    // The copy differs from the first folder in its path and in this file's time, so output that
    // depended on either would differ below.
    std::filesystem::last_write_time(Source / "moved/scripts.ab/main.lua", {});
    for (const char* folder : {"game", "moved"}) {
        EXPECT_EQ(test::Program("vantor-pack", {Source / folder, "--out", Save / folder, "--set", "A=b"}).Wait(), 0);
        // The release goes into the same output folder as the application, so the comparison
        // covers the files of both runs.
        EXPECT_EQ(test::Program("vantor-pack", {Source / folder, "--out", Save / folder, "--release", "7"}).Wait(), 0);
    }
    EXPECT_EQ(ReadAll(Save / "game"), ReadAll(Save / "moved"));
    EXPECT_EQ(Save.Read("game/android/versionx"), "7");
    EXPECT_TRUE(FileExists(Save / "game/android/maps/far.ab"));
}

TEST_F(PackerTest, EachSetGivesOnePairAndAStrayPairIsNamed) {
    // One --set takes a single pair, so "B=2" is read as a content folder. The program must stop
    // with code 2 before it writes anything.
    test::Program stray("vantor-pack", {Source / "game", "--out", App.GetPath(), "--set", "A=1", "B=2"});
    EXPECT_EQ(stray.Wait(), 2);
    EXPECT_EQ(stray.GetOutput(), "vantor-pack: B=2 is not a content folder; give --set once for each KEY=VALUE\n");
    EXPECT_THAT(ListFiles(App.GetPath(), Depth::All), testing::IsEmpty());

    // Only the first "=" divides a pair: "B=x=2" sets B to "x=2". Settings that are not named keep
    // the value from config.json.
    test::Program both("vantor-pack", {Source / "game", "--out", App.GetPath(), "--set", "A=1", "--set", "B=x=2"});
    ASSERT_EQ(both.Wait(), 0) << both.GetOutput();
    GameConfig::Init();
    EXPECT_EQ(GameConfig::GetClientConfig("A"), "1");
    EXPECT_EQ(GameConfig::GetClientConfig("B"), "x=2");
    EXPECT_EQ(GameConfig::GetClientConfigInt("FPS"), 60);
}

TEST_F(PackerTest, TheSettingsAreCheckedAsTheClientWouldReadThem) {
    const struct {
        std::string config;
        int result;
        // The whole output where the result is 0, otherwise only its end, so a row may leave out
        // what comes before. An unknown name alone is a warning with result 0, while a bad value
        // gives 2. For malformed JSON the place is that of the unexpected character: in {"FPS":
        // 60,} the closing brace is the 12th.
        std::string output;
    } cases[] = {
        {R"({"GameMode": "dev", "FPS": 60})", 0, ""},
        {R"({"GameMod": "dev", "GameHost": "here", "FPS": "60"})", 0,
         "vantor-pack: config: unknown setting \"GameMod\"; did you mean \"GameMode\"?\n"},
        {R"({"FPS": "sixty"})", 2,
         "vantor-pack: config: \"FPS\" must be a whole number from 1 to 240, not \"sixty\"\n"},
        {R"({"FPS": 30.5})", 2, "not \"30.5\"\n"},
        {R"({"FPS": 0})", 2, "not \"0\"\n"},
        {R"({"FSP": 30, "LogEnable": "yes"})", 2,
         "vantor-pack: config: unknown setting \"FSP\"; did you mean \"FPS\"?\n"
         "vantor-pack: config: \"LogEnable\" must be true or false, not \"yes\"\n"},
        {"{\"FPS\": 60,}", 2, "config.json: malformed JSON at line 1, column 12\n"},
        {"{\n  \"FPS\": 60,\n}", 2, "config.json: malformed JSON at line 3, column 1\n"},
    };
    for (const auto& [config, result, output] : cases) {
        Source.Write("game/config.json", config);
        // A new folder for each row, since the rows that succeed fill theirs and would spoil the
        // check for an empty one.
        const test::TempFolder out;
        test::Program pack("vantor-pack", {Source / "game", "--out", out.GetPath()});
        EXPECT_EQ(pack.Wait(), result) << config;
        if (result == 0) {
            EXPECT_EQ(pack.GetOutput(), output) << config;
        } else {
            EXPECT_THAT(pack.GetOutput(), testing::EndsWith(output)) << config;
            EXPECT_THAT(ListFiles(out.GetPath(), Depth::All), testing::IsEmpty()) << config;
        }
    }
    // The last row left malformed JSON behind. With valid settings again, the failure below can
    // come only from the value given by --set.
    Source.Write("game/config.json", "{}");
    test::Program set("vantor-pack", {Source / "game", "--out", App.GetPath(), "--set", "Splash=many"});
    EXPECT_EQ(set.Wait(), 2);
    EXPECT_THAT(set.GetOutput(), HasSubstr("\"Splash\" must be a whole number from 0 to 100, not \"many\""));
}

TEST_F(PackerTest, ContentWithoutTheStartScriptIsPackedWithAWarningThatNamesTheNearestFile) {
    // An empty script means that none is written, and an empty warning means that the program must
    // print nothing.
    struct Case {
        const char* script;
        const char* settings;
        const char* warning;
    };
    // The start script counts when it lies directly in a bundle folder, whatever that folder's
    // name, and is spelled main.lua exactly. A subfolder or a capital letter is enough to miss it.
    constexpr Case kCases[] = {
        {"scripts.ab/main.lua", "{}", ""},
        {"game.ab/main.lua", "{}", ""},
        {"scripts.ab/Main.lua", "{}", "scripts.ab/Main.lua differs from it only by case"},
        {"scripts.ab/ui/main.lua", "{}", "put it in a bundle folder, as scripts.ab/main.lua"},
        {"", "{}", "put it in a bundle folder, as scripts.ab/main.lua"},
        // The scripts come from a raw folder, which is no part of the content.
        {"", R"({"ScriptRawMode": true})", ""},
    };
    for (const Case& row : kCases) {
        // The fixture's game already holds a start script, so these rows need content of their
        // own.
        const test::TempFolder content, out;
        content.Write("config.json", row.settings);
        if (*row.script)
            content.Write(row.script, "return {}");
        test::Program packer("vantor-pack", {content.GetPath(), "--out", out.GetPath()});
        // A missing start script does not stop the packing, so the result is 0 in every row.
        ASSERT_EQ(packer.Wait(), 0) << packer.GetOutput();
        const std::string warning =
            *row.warning ? fmt::format("vantor-pack: warning: no bundle holds main.lua, which the game starts "
                                       "with: {}\n",
                                       row.warning)
                         : "";
        EXPECT_EQ(packer.GetOutput(), warning) << row.script;
    }
}

TEST_F(PackerTest, BadContentIsNamedAndNothingIsWritten) {
    const struct {
        std::string path, content, reason;
    } cases[] = {
        {"stray.txt", "", "belongs in a bundle"},
        {"Big.ab/a.txt", "", "lower-case"},
        {"config.json", R"({"a": [1]})", "must be given once"},
        {"pack.json", R"({"gone.ab": {}})", "no bundle gone.ab"},
        {"pack.json", R"({"scripts.ab": {"packaged": false}})", "must be packaged"},
        {"ui.ab/a.docx", "", "no kind of asset"},
        {"ui.ab/other/font.txt", "", "is taken"},
        {"ui.ab/a.wav", "noise", ""},
        {"ui.ab/a.json", "{", ""},
        {"ui.ab/a.json", R"({"type": "SceneObject", "layer": "top"})", "layer"},
        {"ui.ab/a.json", LinkAsset::Document(R"("maps/far.ab:near")"), "maps/far.ab:near"},
        {"ui.ab/a.txt.make", R"({"make": "magic"})", "magic"},
        {"scripts.ab/bad.lua", "\nif then", "line:2"},
        {"scripts.ab/data.txt", "", "the bundle's scripts"},
        {"resources/boot/a.json", LinkAsset::Document(R"("gone")"), "gone"},
        {"scenes/first.json", R"({"objects": [{"components": [{"type": "Alien"}]}]})", "Alien"},
    };
    for (const auto& bad : cases) {
        // A new folder for each row, so that one row's bad file cannot cause the next row's error.
        const test::TempFolder overlay;
        const std::string file = overlay.Write(bad.path, bad.content);
        const auto pack = [&] { PackApplication(Content::Read({Source / "game", overlay.GetPath()}), App.GetPath()); };
        // The message must start with the full path of the overlay's file, which tells the author
        // which of the two folders to mend.
        EXPECT_THAT(pack, testing::ThrowsMessage<Error>(AllOf(testing::StartsWith(file), HasSubstr(bad.reason))));
    }
    // The rows share one output folder, so a file left by any of them would be found here.
    EXPECT_THAT(ListFiles(App.GetPath(), Depth::All), testing::IsEmpty());
}

} // namespace
} // namespace vantor::pack
