#pragma once

#include <string>
#include <string_view>

namespace vantor {

/// A file below a root that is made new and then only appended to, as a log is. It is opened once, one step at a
/// time and without following a link (see FolderBelow), so that no link, whether found at the start or planted
/// later, can take what is written outside the root.
class LogFile {
public:
    /// Whether a file that is there already is replaced or gets more at its end. A link, a pipe or a file with other
    /// names at the name is replaced.
    enum class Start { Empty, AtEnd };

    /// Makes the missing folders. Throws Error.
    LogFile(const std::string& root, std::string_view relativePath, Start start);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    /// False if not all of it could be written, as on a full disk.
    bool Append(std::string_view text);

private:
    int mFile = -1;
};

} // namespace vantor
