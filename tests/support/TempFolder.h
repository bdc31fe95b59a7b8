#pragma once

#include <string>
#include <string_view>

namespace vantor::test {

/// A new folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& GetPath() const { return mPath; }
    std::string operator/(std::string_view relative) const { return mPath + "/" + std::string(relative); }

    /// Writes a file, making its folders, and returns its full path.
    std::string Write(std::string_view relative, std::string_view content) const;
    /// Throws if the file is missing.
    std::string Read(std::string_view relative) const;

private:
    std::string mPath;
};

} // namespace vantor::test
