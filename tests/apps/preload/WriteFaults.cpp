// Preloaded into a client, makes its Nth change to a file below VANTOR_FAULT_FOLDER go wrong. VANTOR_FAULT_AT gives N,
// and VANTOR_FAULT what happens: "once" fails that change, "full" also all later ones that need room, and "kill" sends
// SIGKILL. A write that is hit gets halfway.

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::atomic<int> gChanges = 0;

bool IsWatched(std::string_view path) {
    return path.starts_with(std::getenv("VANTOR_FAULT_FOLDER"));
}

bool IsWatched(int file) {
    char path[4096];
    const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(file)).c_str(), path, sizeof path);
    return length > 0 && IsWatched({path, static_cast<std::size_t>(length)});
}

bool IsKind(std::string_view kind) {
    return kind == std::getenv("VANTOR_FAULT");
}

bool IsHit(bool needsRoom) {
    const int past = ++gChanges - std::atoi(std::getenv("VANTOR_FAULT_AT"));
    return past == 0 || (past > 0 && needsRoom && IsKind("full"));
}

int Fail() {
    std::fputs("(write fault)\n", stderr);
    if (IsKind("kill"))
        ::kill(::getpid(), SIGKILL);
    errno = ENOSPC;
    return -1;
}

ssize_t Write(long call, int file, const void* data, std::size_t size, off_t offset) {
    if (!IsWatched(file) || !IsHit(true))
        return ::syscall(call, file, data, size, offset);
    ::syscall(call, file, data, size / 2, offset);
    return Fail();
}

/// The call itself, which neither of the two names below may reach through the other.
int Rename(int fromFolder, const char* from, int toFolder, const char* to) {
    return static_cast<int>(::syscall(SYS_renameat2, fromFolder, from, toFolder, to, 0));
}

/// Really syncing would only matter to a power cut, and would make the tests slow.
int Sync(int file) {
    return IsWatched(file) && IsHit(false) ? Fail() : 0;
}

} // namespace

extern "C" {

ssize_t write(int file, const void* data, std::size_t size) {
    return Write(SYS_write, file, data, size, 0);
}

ssize_t pwrite64(int file, const void* data, std::size_t size, off_t offset) {
    return Write(SYS_pwrite64, file, data, size, offset);
}

int fsync(int file) {
    return Sync(file);
}

int fdatasync(int file) {
    return Sync(file);
}

int rename(const char* from, const char* to) noexcept {
    return IsWatched(to) && IsHit(false) ? Fail() : Rename(AT_FDCWD, from, AT_FDCWD, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept {
    const bool isWatched = toFolder == AT_FDCWD ? IsWatched(to) : IsWatched(toFolder);
    return isWatched && IsHit(false) ? Fail() : Rename(fromFolder, from, toFolder, to);
}

} // extern "C"
