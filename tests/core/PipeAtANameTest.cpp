#include "base/Error.h"
#include "base/Files.h"
#include "core/GameTool.h"
#include "core/io/SqliteTool.h"
#include "core/io/ZipUtility.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

namespace vantor {
namespace {

// A named pipe that no one else opens would hold any call that opened it to read or write until the end of time, and
// the frame with it. Each call that a script can point at one must finish with a clear result.
TEST(PipeAtANameTest, NoCallWaitsOnANamedPipe) {
    const test::TempFolder folder;
    const test::LogCapture logged;
    const std::string pipe = folder / "pipe";
    const auto makePipe = [&] {
        std::filesystem::remove(pipe);
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    };

    makePipe();
    EXPECT_FALSE(ReadFile(pipe));
    EXPECT_FALSE(ZipUtility::UnzipFile(pipe, folder / "out", ""));
    EXPECT_THROW(GameTool::CreateDirectory(pipe), std::runtime_error);
    SqliteTool database;
    database.OpenDB("URI=file:" + pipe);
    EXPECT_THROW(database.ExecuteCmd("CREATE TABLE t(k)"), Error);
    database.CloseDB();
    // Writers replace what stands at the name.
    EXPECT_TRUE(GameTool::WriteImage(pipe, AsBytes("image")));
    EXPECT_EQ(folder.Read("pipe"), "image");
    makePipe();
    EXPECT_TRUE(ZipUtility::ZipFileList({folder.Write("in", "x")}, pipe, "", nullptr));
    EXPECT_TRUE(std::filesystem::is_regular_file(pipe));
}

} // namespace
} // namespace vantor
