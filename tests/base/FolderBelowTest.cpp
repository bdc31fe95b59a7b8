#include "base/FolderBelow.h"

#include "base/Error.h"
#include "base/PendingFile.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace vantor {
namespace {

namespace fs = std::filesystem;

struct FolderBelowTest : testing::Test {
    FolderBelowTest() {
        outside.Write("file", "kept");
        root.Write("plain/file", "");
        fs::create_directory_symlink(outside.GetPath(), root / "link");
        fs::create_directory_symlink(root / "plain", root / "inner");
    }
    void Commit(std::string_view relativePath) {
        PendingFile file(root / "pending");
        file.Append(AsBytes("new"));
        file.CommitBelow(root.GetPath(), relativePath);
    }

    const test::TempFolder outside;
    const test::TempFolder root;
};

TEST_F(FolderBelowTest, AStepThatIsALinkOrNoFolderIsRefusedAndNothingLandsOutside) {
    // Even a link that stays inside is refused: a step at a time cannot tell.
    for (const char* path : {"link/file", "plain/file/new", "inner/file", "plain/../link/file", "plain/", "."}) {
        EXPECT_THROW(Commit(path), Error) << path;
        EXPECT_FALSE(RemoveFileBelow(root.GetPath(), path)) << path;
    }
    EXPECT_THROW(FolderBelow(root.GetPath(), "missing", FolderBelow::Missing::Fail), Error);
    EXPECT_EQ(outside.Read("file"), "kept");
    EXPECT_EQ(std::distance(fs::directory_iterator(outside.GetPath()), {}), 1);

    Commit(".//made/./deep/new");
    EXPECT_EQ(root.Read("made/deep/new"), "new");
    EXPECT_TRUE(RemoveFileBelow(root.GetPath(), "made/deep/new"));
    EXPECT_FALSE(fs::exists(root / "made/deep/new"));
}

TEST_F(FolderBelowTest, ALinkAtEitherNameOfAPendingFileIsReplacedNotWrittenThrough) {
    fs::create_symlink(outside / "file", root / "pending");
    fs::create_symlink(outside / "file", root / "target");
    Commit("target");
    EXPECT_EQ(outside.Read("file"), "kept");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(root / "target")));
    EXPECT_EQ(root.Read("target"), "new");
}

} // namespace
} // namespace vantor
