#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vantor {

/// A file below a root that is made new and then only appended to, as a log is. It is opened once, one step at a
/// time and without following a link (see FolderBelow), so that no link, whether found at the start or planted
/// later, can take what is written outside the root.
///
/// Its size is bounded, since a phone's storage is small and a fault that logs every frame would fill it. Text that
/// would take the file beyond the bound first moves it aside to the same name with ".1" added, in place of any older
/// one, and the new file begins with a line that says so: the newest lines are kept, and at most twice the bound.
class LogFile {
public:
    /// Whether a file that is there already is replaced or gets more at its end. A link, a pipe or a file with other
    /// names at the name is replaced.
    enum class Start { Empty, AtEnd };

    static constexpr std::size_t kDefaultMaxSize = 4 << 20;

    /// Makes the missing folders. Starting empty also removes what was moved aside before. Throws Error.
    LogFile(const std::string& root, std::string_view relativePath, Start start, std::size_t maxSize = kDefaultMaxSize);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    /// False if not all of it could be written, as on a full disk, or if the file could not be moved aside at its
    /// bound: then a last line says that the log stops there, and nothing more is written. A text longer than a
    /// quarter of the bound is cut, and says so.
    bool Append(std::string_view text);

private:
    bool Write(std::string_view text);
    bool MoveAside();

    int mFolder = -1;
    int mFile = -1;
    std::string mName;
    std::size_t mSize = 0;
    std::size_t mMaxSize;
    bool mHasStopped = false;
};

} // namespace vantor
