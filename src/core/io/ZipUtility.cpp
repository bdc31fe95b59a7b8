#include "core/io/ZipUtility.h"

#include "base/BZip2.h"
#include "base/Files.h"
#include "base/FolderBelow.h"
#include "base/Log.h"
#include "base/Text.h"
#include "base/ZipWriter.h"
#include "core/io/FileUtils.h"

#include <filesystem>

namespace vantor {
namespace {

namespace fs = std::filesystem;

/// Collects the entries of one archive from the disk.
class Gatherer {
public:
    Gatherer(const std::string& archivePath, const ZipUtility::ZipFilter& filter)
        : mArchivePath(archivePath), mFilter(filter) {}

    bool Add(const fs::path& path) {
        std::error_code ignored;
        if (fs::is_directory(path, ignored))
            return AddFolder(path, "");
        return fs::exists(path, ignored) && AddFile(path, "");
    }

    /// The folders that hold a file at some depth, and then the files.
    std::vector<ZipEntry> TakeEntries() {
        std::vector<ZipEntry> entries;
        for (const std::string& folder : mFolders) {
            const auto isInside = [&](const ZipEntry& file) { return file.name.starts_with(folder); };
            if (std::any_of(mFiles.begin(), mFiles.end(), isInside))
                entries.push_back({folder, {}});
        }
        std::move(mFiles.begin(), mFiles.end(), std::back_inserter(entries));
        return entries;
    }

private:
    bool AddFolder(const fs::path& path, std::string_view parentEntry) {
        const std::string name = (fs::absolute(path) / "").lexically_normal().parent_path().filename();
        if (mFilter && mFilter(path, name, true))
            return true;
        std::vector<fs::path> files;
        std::vector<fs::path> folders;
        try {
            for (const fs::directory_entry& item : fs::directory_iterator(path)) {
                // A link to a folder could lead in a circle, so it counts as a file that cannot be read.
                const bool isFolder = !item.is_symlink() && item.is_directory();
                (isFolder ? folders : files).push_back(item.path());
            }
        } catch (const fs::filesystem_error& failure) {
            Log::Error("[ZipUtility.ZipDirectory]: {}", failure.what());
            return false;
        }
        // The order of a listing differs between file systems.
        std::sort(files.begin(), files.end());
        std::sort(folders.begin(), folders.end());

        const std::string entry = FileUtils::CombinePath(parentEntry, name) + "/";
        if (std::find(mFolders.begin(), mFolders.end(), entry) == mFolders.end())
            mFolders.push_back(entry);
        for (const fs::path& file : files)
            AddFile(file, entry);
        return std::all_of(folders.begin(), folders.end(),
                           [&](const fs::path& folder) { return AddFolder(folder, entry); });
    }

    bool AddFile(const fs::path& path, std::string_view parentEntry) {
        const std::string name = path.filename();
        std::error_code ignored;
        if (fs::equivalent(path, mArchivePath, ignored) || (mFilter && mFilter(path, name, false)))
            return true;
        std::optional<Bytes> content = ReadFile(path);
        if (!content) {
            Log::Error("[ZipUtility.ZipFile]: cannot read {}", path.string());
            return false;
        }
        mFiles.push_back({FileUtils::CombinePath(parentEntry, name), std::move(*content)});
        return true;
    }

    fs::path mArchivePath;
    const ZipUtility::ZipFilter& mFilter;
    std::vector<std::string> mFolders;
    std::vector<ZipEntry> mFiles;
};

void Extract(const ZipReader& archive, std::size_t index, const fs::path& folder) {
    const std::string name = ReplaceAll(archive.GetNames()[index], "\\", "/");
    if (name.empty())
        return;
    const fs::path relative = fs::path(name).lexically_normal();
    if (!IsContainedPath(relative.string()))
        throw Error("the entry {} would land outside the target folder", name);
    // An archive comes from outside, and a link already in the folder must not take an entry elsewhere.
    if (name.ends_with('/')) {
        const FolderBelow made(folder, relative.string(), FolderBelow::Missing::Make);
    } else {
        WriteFileBelow(folder, relative.string(), archive.Read(index), FolderBelow::Missing::Fail);
    }
}

} // namespace

std::optional<Bytes> ZipUtility::UnzipData(ByteView compressed) {
    try {
        return DecompressBZip2(compressed);
    } catch (const Error& failure) {
        Log::Error("[ZipUtility.UnzipData]: {}", failure.what());
        return std::nullopt;
    }
}

Bytes ZipUtility::ZipData(ByteView data) {
    return CompressBZip2(data);
}

bool ZipUtility::ZipFileList(const std::vector<std::string>& paths, const std::string& archivePath,
                             const std::string& password, const ZipFilter& filter) {
    if (!FileExists(archivePath))
        WriteFileInExistingFolder(archivePath, {});
    Gatherer gatherer(archivePath, filter);
    for (const std::string& path : paths)
        if (!gatherer.Add(path))
            return false;
    WriteFile(archivePath, WriteZip(gatherer.TakeEntries(), password));
    return true;
}

bool ZipUtility::UnzipFile(const std::string& archivePath, const std::string& folder, const std::string& password) {
    try {
        std::optional<Bytes> content = ReadFile(archivePath);
        if (!content)
            throw Error("cannot read {}", archivePath);
        if (folder.empty())
            return false;
        fs::create_directories(folder);
        const ZipReader archive(std::move(*content), password);
        for (std::size_t index = 0; index < archive.GetNames().size(); ++index)
            Extract(archive, index, folder);
        return true;
    } catch (const std::runtime_error& failure) {
        Log::Error("[ZipUtility.UnzipFile]: {}", failure.what());
        return false;
    }
}

std::optional<Bytes> ZipUtility::GetUnzipData(const ZipReader& archive, std::string_view name) {
    const std::optional<std::size_t> index = archive.Find(name);
    return index ? std::optional(archive.Read(*index)) : std::nullopt;
}

} // namespace vantor
