/*
 * Drives a LogFile past a bound of 1000 bytes in a temporary folder and checks what is left in the
 * log, in the file moved aside and in the notices written between them. The fixture holds the
 * folder and reads names within it. Where a test opens a log, an inner block ends that LogFile
 * before the test reads the files. Between them the tests cover lines that add up past the bound,
 * a file already too big when opened, one message larger than the bound, and a move aside that
 * fails.
 */
#include "base/Files.h"
#include "base/LogFile.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace vantor {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr std::size_t kBound = 1000;

struct LogFileBoundTest : testing::Test {
    std::string Read(std::string_view name) const { return Folder.Read(name); }
    std::size_t SizeOf(std::string_view name) const { return std::filesystem::file_size(Folder / std::string(name)); }

    test::TempFolder Folder;
};

TEST_F(LogFileBoundTest, AtItsBoundTheFileMovesAsideAndTheNewestLinesStay) {
    {
        LogFile log(Folder.GetPath(), "log.txt", LogFile::Start::Empty, kBound);
        // Each line is 10 bytes, so 300 of them make 3000, three times the bound. The file has to
        // move aside more than once, and log.txt.1 is replaced on the way.
        for (int line = 0; line < 300; ++line)
            ASSERT_TRUE(log.Append(fmt::format("line {:04}\n", line)));
    }
    EXPECT_LE(SizeOf("log.txt"), kBound);
    EXPECT_LE(SizeOf("log.txt.1"), kBound);
    const std::string aside = Read("log.txt.1"), current = Read("log.txt");
    EXPECT_THAT(current, StartsWith("[the lines before these are in log.txt.1: this log reached its bound of 1000"));
    EXPECT_THAT(current, testing::EndsWith("line 0299\n"));
    // Nothing is lost between the two files.
    const std::string lastAside = aside.substr(aside.rfind("line "), 9);
    const int next = std::stoi(lastAside.substr(5)) + 1;
    EXPECT_THAT(current, HasSubstr(fmt::format("]\nline {:04}\n", next)));
}

TEST_F(LogFileBoundTest, TheBoundHoldsForAFileThatAnEarlierRunMadeBigAndStartingAnewForgetsIt) {
    Folder.Write("log.txt", std::string(3 * kBound, 'x'));
    {
        LogFile log(Folder.GetPath(), "log.txt", LogFile::Start::AtEnd, kBound);
        ASSERT_TRUE(log.Append("after\n"));
    }
    // The old file is moved whole, not cut to the bound.
    EXPECT_EQ(SizeOf("log.txt.1"), 3 * kBound);
    EXPECT_THAT(Read("log.txt"), testing::EndsWith("]\nafter\n"));

    { LogFile log(Folder.GetPath(), "log.txt", LogFile::Start::Empty, kBound); }
    EXPECT_EQ(Read("log.txt"), "");
    EXPECT_FALSE(std::filesystem::exists(Folder / "log.txt.1"));
}

TEST_F(LogFileBoundTest, AHugeMessageIsCutAndAFileThatCannotMoveAsideStops) {
    {
        LogFile log(Folder.GetPath(), "log.txt", LogFile::Start::Empty, kBound);
        ASSERT_TRUE(log.Append(std::string(100'000, 'y')));
    }
    EXPECT_LE(SizeOf("log.txt"), kBound);
    EXPECT_THAT(Read("log.txt"), testing::EndsWith("y\n[cut: 100000 bytes in all]\n"));

    // A folder in the way, with something in it, cannot be replaced by a rename.
    std::filesystem::create_directories(Folder / "stuck.txt.1/kept");
    {
        LogFile log(Folder.GetPath(), "stuck.txt", LogFile::Start::AtEnd, kBound);
        bool written = true;
        // 200 lines of 11 bytes are 2200, over twice the bound, so Append must fail before the
        // loop runs out.
        for (int line = 0; line < 200 && written; ++line)
            written = log.Append("0123456789\n");
        EXPECT_FALSE(written);
        EXPECT_FALSE(log.Append("more\n"));
    }
    const std::string stuck = Read("stuck.txt");
    EXPECT_THAT(stuck, testing::EndsWith("0123456789\n[the log stops here: it has reached its bound of 1000 bytes]\n"));
    // The closing notice comes on top of the bound. It is 61 bytes long, so 100 leaves it room.
    EXPECT_LE(stuck.size(), kBound + 100);
    EXPECT_TRUE(std::filesystem::exists(Folder / "stuck.txt.1/kept"));
}

} // namespace
} // namespace vantor
