/*
 * Packs folders into archives and unpacks them in a temporary folder, with the stress on what must
 * not happen. A failed build may not harm an older archive, and a refused archive may not change
 * the target folder. Bad archives are put together entry by entry with WriteZip, since ZipFileList
 * would not produce their names; the tests then compare what is left on disk and in the log.
 */
#include "core/io/ZipUtility.h"

#include "base/Files.h"
#include "base/FolderBelow.h"
#include "base/OwnFiles.h"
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
    // The link leads back to the folder that holds it, so a walk that followed it would not end.
    std::filesystem::create_directory_symlink(Folder / "in", Folder / "in/circle");
    // The archive lies inside the folder being packed and must not pack itself.
    const std::string archivePath = Folder / "in/self.zip";
    // Returning true leaves an item out. The name fits both the folder in/skip and the file
    // in/bare/skip.
    const auto filter = [](const std::string&, const std::string& name, bool) { return name == "skip"; };
    ASSERT_TRUE(ZipUtility::ZipFileList({Folder.Write("one", "1"), Folder / "in/"}, archivePath, "sesame", filter));
    // The order counts: folders come first, then files. in/bare/ has no entry, as its one file was
    // filtered out. The names can be read without the password.
    EXPECT_THAT(ZipUtility::CreateZipFile(*ReadFile(archivePath)).GetNames(),
                testing::ElementsAre("in/", "in/deep/", "in/deep/er/", "one", "in/b.txt", "in/deep/er/a.txt"));

    Folder.Write("out/one", "the player's own");
    // A wrong password must be noticed before the file already at out/one is replaced; with the
    // right one it is overwritten.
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
    // A target folder that does not exist throws instead of returning false, even with nothing to
    // pack.
    EXPECT_THROW(ZipUtility::ZipFileList({}, Folder / "no/folder.zip", "", nullptr), Error);
}

// An archive unpacks whole or leaves the target folder as it was: nothing of it stays after a bad entry, whether that
// comes first or last.
TEST_F(ZipUtilityTest, AnArchiveWithAnEntryThatLeavesTheFolderOrTakesAnotherPlaceLeavesNothing) {
    std::filesystem::create_directories(Folder / "out/taken.txt");
    // out/link leads to the parent of out, so "link/escaped" would land in the same place as
    // "../escaped".
    std::filesystem::create_directory_symlink(Folder.GetPath(), Folder / "out/link");
    // Once claimed, a file may not be replaced by an entry, and neither may its journal be
    // created, though no such file exists yet.
    OwnFiles::Claim(Folder.Write("out/own.qdb", "the player's"));
    const std::vector<std::string> names = {
        Folder / "escaped", "../escaped", "a/../../escaped", "..\\escaped", "link/escaped", "link/",
        "taken.txt",        "own.qdb",    "own.qdb-journal",
    };
    for (const std::string& name : names) {
        // Good entries stand on both sides of the bad one, so unpacking in order without checking
        // ahead would leave "before" behind.
        WriteFile(Folder / "bad.zip",
                  WriteZip(std::vector<ZipEntry>{{"before", {}}, {"in/deep/before", {}}, {name, {}}, {"after", {}}}));
        EXPECT_FALSE(ZipUtility::UnzipFile(Folder / "bad.zip", Folder / "out", "")) << ShowName(name);
    }
    EXPECT_EQ(Logged.Count("[ZipUtility.UnzipFile]: ", Severity::Error), static_cast<int>(names.size()));
    EXPECT_EQ(Folder.Read("out/own.qdb"), "the player's");
    EXPECT_FALSE(FileExists(Folder / "escaped"));
    std::vector<std::string> left;
    for (const auto& item : std::filesystem::directory_iterator(Folder / "out"))
        left.push_back(item.path().filename());
    EXPECT_THAT(left, testing::UnorderedElementsAre("taken.txt", "link", "own.qdb"));
}

// Many tools write no entry for a folder, only the paths of the files in it.
TEST_F(ZipUtilityTest, FoldersWithoutEntriesOfTheirOwnAreMade) {
    WriteFile(Folder / "plain.zip",
              WriteZip(std::vector<ZipEntry>{{"a/b/c.txt", ToBytes("c")}, {"a/d.txt", ToBytes("d")}}));
    ASSERT_TRUE(ZipUtility::UnzipFile(Folder / "plain.zip", Folder / "new/out", ""));
    EXPECT_EQ(Folder.Read("new/out/a/b/c.txt") + Folder.Read("new/out/a/d.txt"), "cd");
}

// Each entry stays below the bound of one, but together they unpack to more than an archive may.
TEST_F(ZipUtilityTest, AnArchiveThatUnpacksToTooMuchIsRefusedBeforeAnythingIsWritten) {
    // 130 MiB passes as a single entry, but two make 260 MiB, which is over the limit for the
    // whole archive.
    const Bytes zeros(std::size_t{130} << 20, 0);
    WriteFile(Folder / "large.zip", WriteZip(std::vector<ZipEntry>{{"one", zeros}, {"two", zeros}}));
    EXPECT_FALSE(ZipUtility::UnzipFile(Folder / "large.zip", Folder / "out", ""));
    EXPECT_TRUE(Logged.Has("unpacks to more than"));
    EXPECT_FALSE(std::filesystem::exists(Folder / "out"));
}

} // namespace
} // namespace vantor
