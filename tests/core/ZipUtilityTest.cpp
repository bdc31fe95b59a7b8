#include "core/io/ZipUtility.h"

#include "base/Files.h"
#include "base/ZipWriter.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace vantor {
namespace {

struct ZipUtilityTest : testing::Test {
    test::TempFolder Folder;
    test::LogCapture Logged;
};

TEST_F(ZipUtilityTest, ArchivesFoldersAndExtractsThemAgain) {
    Folder.Write("in/b.txt", "b");
    Folder.Write("in/deep/er/a.txt", "a");
    Folder.Write("in/skip/c.txt", "c");
    Folder.Write("in/bare/skip", "d");
    std::filesystem::create_directory_symlink(Folder / "in", Folder / "in/circle");
    const std::string archivePath = Folder / "in/self.zip";
    const auto filter = [](const std::string&, const std::string& name, bool) { return name == "skip"; };
    ASSERT_TRUE(ZipUtility::ZipFileList({Folder.Write("one", "1"), Folder / "in/"}, archivePath, "sesame", filter));
    EXPECT_THAT(ZipUtility::CreateZipFile(*ReadFile(archivePath)).GetNames(),
                testing::ElementsAre("in/", "in/deep/", "in/deep/er/", "one", "in/b.txt", "in/deep/er/a.txt"));

    Folder.Write("out/one", "the player's own");
    EXPECT_FALSE(ZipUtility::UnzipFile(archivePath, Folder / "out", "wrong"));
    EXPECT_EQ(Folder.Read("out/one"), "the player's own");
    ASSERT_TRUE(ZipUtility::UnzipFile(archivePath, Folder / "out", "sesame"));
    EXPECT_EQ(Folder.Read("out/one") + Folder.Read("out/in/deep/er/a.txt"), "1a");
}

TEST_F(ZipUtilityTest, AFailedBuildDestroysNoEarlierArchive) {
    EXPECT_FALSE(ZipUtility::ZipFileList({Folder / "missing"}, Folder / "new.zip", "", nullptr));
    EXPECT_EQ(Folder.Read("new.zip"), "");
    EXPECT_FALSE(ZipUtility::ZipFileList({Folder / "missing"}, Folder.Write("old.zip", "backup"), "", nullptr));
    EXPECT_EQ(Folder.Read("old.zip"), "backup");
    EXPECT_THROW(ZipUtility::ZipFileList({}, Folder / "no/folder.zip", "", nullptr), Error);
}

TEST_F(ZipUtilityTest, ExtractionStopsAtAnEntryThatLeavesTheFolder) {
    std::filesystem::create_directories(Folder / "out");
    std::filesystem::create_directory_symlink(Folder.GetPath(), Folder / "out/link");
    for (const std::string& name :
         {Folder / "escaped", {"../escaped"}, {"a/../../escaped"}, {"..\\escaped"}, {"link/escaped"}}) {
        WriteFile(Folder / "bad.zip", WriteZip(std::vector<ZipEntry>{{"before", {}}, {name, {}}, {"after", {}}}));
        EXPECT_FALSE(ZipUtility::UnzipFile(Folder / "bad.zip", Folder / "out", "")) << name;
    }
    EXPECT_EQ(Logged.Count("[ZipUtility.UnzipFile]: ", Severity::Error), 5);
    EXPECT_TRUE(FileExists(Folder / "out/before"));
    EXPECT_FALSE(FileExists(Folder / "escaped"));
    EXPECT_FALSE(FileExists(Folder / "out/after"));
}

} // namespace
} // namespace vantor
