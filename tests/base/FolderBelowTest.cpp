#include "base/FolderBelow.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/LogFile.h"
#include "base/PendingFile.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Every writer below a root, from names that try to leave it. errno is set beforehand as a failed look-up by the
// caller would leave it, since a step must never be taken on an errno that the last call did not set.
TEST(FolderBelowNamesTest, ANameThatLeavesItsFolderOrHoldsANulIsRefusedBeforeAnythingIsWritten) {
    const test::TempFolder top;
    const std::string root = top / "root";
    fs::create_directory(root);
    const std::string longName(4096, 'n');
    const std::vector<std::pair<std::string, std::string>> names = {
        {"..", "steps out"},     {"../x", "steps out"},           {"a/../../x", "steps out"},
        {"x/..", "steps out"},   {"/abs", "not relative"},        {"", "names no file"},
        {"a/", "names no file"}, {std::string("x\0y", 3), "NUL"}, {std::string("d\0/x", 4), "NUL"},
        {longName, "too long"},  {longName + "/x", "too long"},
    };
    using Writer = std::function<void(const std::string&)>;
    const std::vector<std::pair<const char*, Writer>> writers = {
        {"WriteFileBelow", [&](const std::string& name) { WriteFileBelow(root, name, AsBytes("new")); }},
        {"LogFile", [&](const std::string& name) { LogFile(root, name, LogFile::Start::AtEnd); }},
        {"CommitBelow",
         [&](const std::string& name) {
             PendingFile file(top / "pending");
             file.CommitBelow(root, name);
         }},
        {"FolderBelow", [&](const std::string& name) { FolderBelow(root, name, FolderBelow::Missing::Make); }},
    };
    for (const auto& [writer, write] : writers) {
        for (const auto& [name, why] : names) {
            if (std::string_view(writer) == "FolderBelow" && why == "names no file")
                continue; // Any folder path may end in a slash.
            errno = ENOENT;
            try {
                write(name);
                ADD_FAILURE() << writer << " took " << ShowName(name);
            } catch (const Error& failure) {
                EXPECT_THAT(failure.what(), testing::HasSubstr(why == "too long" ? "name too long" : why))
                    << writer << " " << ShowName(name);
            }
            errno = ENOENT;
            EXPECT_FALSE(RemoveFileBelow(root, name));
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(top.GetPath()), {}), 1) << writer << " wrote beside the root";
        EXPECT_EQ(std::distance(fs::directory_iterator(root), {}), 0) << writer << " left something in the root";
    }

    // A full path below the root is held to the same rule.
    errno = ENOENT;
    EXPECT_THROW(WriteFileWithin(root, root + "/../x", AsBytes("new")), Error);
    EXPECT_EQ(std::distance(fs::directory_iterator(top.GetPath()), {}), 1);
    WriteFileWithin(root, root + "//doubled", AsBytes("new"));
    EXPECT_EQ(top.Read("root/doubled"), "new");
}

// A log that is opened to have more added at its end must not hang on a pipe, nor add to a file that another name
// also leads to: the name is given a file of its own.
TEST(FolderBelowNamesTest, ALogAtAPipeOrAtAFileWithOtherNamesGetsAFileOfItsOwn) {
    const test::TempFolder root;
    const std::string outside = root.Write("outside", "kept");
    ASSERT_EQ(::mkfifo((root / "pipe.log").c_str(), 0644), 0);
    fs::create_hard_link(outside, root / "linked.log");
    fs::create_directory(root / "folder.log");
    for (const char* name : {"pipe.log", "linked.log"}) {
        LogFile log(root.GetPath(), name, LogFile::Start::AtEnd);
        EXPECT_TRUE(log.Append("line"));
        EXPECT_EQ(root.Read(name), "line") << name;
        EXPECT_EQ(fs::hard_link_count(root / name), 1u) << name;
    }
    EXPECT_EQ(root.Read("outside"), "kept");
    EXPECT_THAT([&] { LogFile(root.GetPath(), "folder.log", LogFile::Start::AtEnd); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("Is a directory")));
    EXPECT_TRUE(fs::is_directory(root / "folder.log"));

    LogFile(root.GetPath(), "own.log", LogFile::Start::AtEnd).Append("one ");
    LogFile(root.GetPath(), "own.log", LogFile::Start::AtEnd).Append("two");
    EXPECT_EQ(root.Read("own.log"), "one two");
}

} // namespace
} // namespace vantor
