// A caught signal cuts a blocking call short with EINTR. On a local file system fsync and rename cannot really be
// interrupted, so this test puts its own fsync and renameat in front of the C library's, and has the next few calls
// fail with EINTR before doing their work, as an interrupted call does.

#include "base/Error.h"
#include "base/Files.h"
#include "base/PendingFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <functional>
#include <vector>

namespace {

std::atomic<int> gInterruptedSyncs = 0;
std::atomic<int> gInterruptedRenames = 0;

bool Interrupt(std::atomic<int>& left) {
    for (int count = left.load(); count > 0;)
        if (left.compare_exchange_weak(count, count - 1))
            return errno = EINTR, true;
    return false;
}

} // namespace

extern "C" int fsync(int file) {
    return Interrupt(gInterruptedSyncs) ? -1 : static_cast<int>(::syscall(SYS_fsync, file));
}

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    return Interrupt(gInterruptedRenames)
               ? -1
               : static_cast<int>(::syscall(SYS_renameat2, fromFolder, from, toFolder, to, 0));
}

namespace vantor {
namespace {

TEST(InterruptedCallTest, AFileIsWrittenWholeThoughItsSyncAndRenameAreInterrupted) {
    const test::TempFolder root;
    const std::vector<std::function<void()>> writers = {
        [&] { WriteFileBelow(root.GetPath(), "below/file", AsBytes("one")); },
        [&] { WriteFile(root / "full/file", AsBytes("two")); },
    };
    for (const std::function<void()>& write : writers) {
        gInterruptedSyncs = 2;
        gInterruptedRenames = 2;
        write();
        EXPECT_EQ(gInterruptedSyncs, 0);
        EXPECT_EQ(gInterruptedRenames, 0);
    }
    EXPECT_EQ(root.Read("below/file"), "one");
    EXPECT_EQ(root.Read("full/file"), "two");
    EXPECT_FALSE(FileExists(root / "below/file.~pending"));
}

} // namespace
} // namespace vantor
