#include "core/io/ZipUtility.h"

#include "base/BZip2.h"
#include "base/Files.h"
#include "base/FolderBelow.h"
#include "base/Log.h"
#include "base/OwnFiles.h"
#include "base/PendingFile.h"
#include "base/Retry.h"
#include "base/Text.h"
#include "base/ZipWriter.h"
#include "core/io/FileUtils.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <system_error>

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

/// The most that one archive may unpack to. The call returns only when all is on the disk, so this also bounds how
/// long it holds the frame.
constexpr std::uint64_t kMaxArchiveSize = kMaxUnpackedSize;

/// An entry as it will be unpacked: its index and its path below the target folder.
struct Unpacked {
    std::size_t index;
    std::string path;
    bool isFolder;
};

/// The entries to unpack, in archive order, once their names and their total size have been found sound.
std::vector<Unpacked> PlanUnpacking(const ZipReader& archive, std::uint64_t& total) {
    std::vector<Unpacked> plan;
    total = 0;
    for (std::size_t index = 0; index < archive.GetNames().size(); ++index) {
        const std::string name = ReplaceAll(archive.GetNames()[index], "\\", "/");
        if (name.empty())
            continue;
        const std::string relative = fs::path(name).lexically_normal().string();
        if (!IsContainedPath(relative))
            throw Error("the entry {} would land outside the target folder", ShowName(name));
        total += archive.GetSize(index);
        if (total > kMaxArchiveSize)
            throw Error("the archive unpacks to more than {} bytes", kMaxArchiveSize);
        const bool isFolder = name.ends_with('/');
        plan.push_back({index, isFolder ? relative.substr(0, relative.find_last_not_of('/') + 1) : relative, isFolder});
    }
    return plan;
}

void CheckRoom(const std::string& folder, std::uint64_t needed) {
    struct statvfs room {};
    if (::statvfs(folder.c_str(), &room) != 0)
        throw Error("cannot learn the room left in {}: {}", folder, std::generic_category().message(errno));
    if (const std::uint64_t left = std::uint64_t{room.f_bavail} * room.f_frsize; left < needed)
        throw Error("the archive unpacks to {} bytes, and {} has room for {}", needed, folder, left);
}

/// Throws Error if an entry cannot take its place in the target folder: a link or a file where one of its folders
/// should be, a folder where its file should be, or one of the client's own files at its name.
void CheckPlace(const std::string& folder, const Unpacked& entry) {
    std::string reached = folder;
    const std::vector<std::string_view> steps = Split(entry.path, '/');
    for (std::size_t step = 0; step < steps.size(); ++step) {
        reached.append("/").append(steps[step]);
        struct stat status {};
        if (::lstat(reached.c_str(), &status) != 0)
            break;
        const bool isLast = step + 1 == steps.size();
        if (isLast && !entry.isFolder && S_ISDIR(status.st_mode))
            throw Error("a folder stands where the file {} should go", reached);
        if ((!isLast || entry.isFolder) && !S_ISDIR(status.st_mode))
            throw Error("{} stands where a folder should be, and is none", reached);
    }
    if (!entry.isFolder)
        OwnFiles::Refuse(folder + "/" + entry.path);
}

/// A folder of its own inside the target, where an archive is unpacked before any of it takes its place; removed
/// with everything in it.
class Staging {
public:
    explicit Staging(const std::string& folder) : mPath(folder + "/.~unzip-XXXXXX") {
        if (!::mkdtemp(mPath.data()))
            throw Error("cannot make a folder in {}: {}", folder, std::generic_category().message(errno));
    }
    ~Staging() {
        std::error_code ignored;
        fs::remove_all(mPath, ignored);
    }
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;

    const std::string& GetPath() const { return mPath; }

private:
    std::string mPath;
};

/// Block by block, so that an entry of any size costs no more memory than a block.
void UnpackFile(const ZipReader& archive, const Unpacked& entry, const std::string& staging) {
    const std::string name = FolderBelow::CheckFileName(staging, entry.path);
    const FolderBelow folder(staging, FolderBelow::Split(entry.path).first, FolderBelow::Missing::Make);
    const std::string shown = fmt::format("{}/{}", staging, entry.path);
    PendingFile file(folder, name + ".~pending", shown);
    archive.ReadInBlocks(entry.index, [&](ByteView block) { file.Append(block); });
    file.CommitIn(folder, name, shown);
}

void Unpack(const ZipReader& archive, const std::vector<Unpacked>& plan, const std::string& folder) {
    const Staging staging(folder);
    for (const Unpacked& entry : plan) {
        if (entry.isFolder)
            FolderBelow(staging.GetPath(), entry.path, FolderBelow::Missing::Make);
        else
            UnpackFile(archive, entry, staging.GetPath());
    }
    for (const Unpacked& entry : plan)
        CheckPlace(folder, entry);
    // Whatever links there are in the target folder, no step of the way is followed.
    std::set<std::string> moved;
    for (const Unpacked& entry : plan) {
        if (entry.isFolder) {
            FolderBelow(folder, entry.path, FolderBelow::Missing::Make);
        } else if (moved.insert(entry.path).second) {
            const auto [folderPath, name] = FolderBelow::Split(entry.path);
            const FolderBelow from(staging.GetPath(), folderPath, FolderBelow::Missing::Fail);
            const FolderBelow to(folder, folderPath, FolderBelow::Missing::Make);
            const std::string file(name);
            if (RetryIfInterrupted(
                    [&] { return ::renameat(from.GetHandle(), file.c_str(), to.GetHandle(), file.c_str()); }) != 0)
                throw Error("cannot move {} into place: {}", entry.path, std::generic_category().message(errno));
            to.Sync();
        }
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
    CheckFullPath(archivePath);
    OwnFiles::Refuse(archivePath);
    for (const std::string& path : paths)
        CheckFullPath(path);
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
    bool madeFolder = false;
    try {
        CheckFullPath(archivePath);
        std::optional<Bytes> content = ReadFile(archivePath);
        if (!content)
            throw Error("cannot read {}", archivePath);
        if (folder.empty())
            return false;
        CheckFullPath(folder);
        const ZipReader archive(std::move(*content), password);
        std::uint64_t total = 0;
        const std::vector<Unpacked> plan = PlanUnpacking(archive, total);
        madeFolder = fs::create_directories(folder);
        CheckRoom(folder, total);
        Unpack(archive, plan, folder);
        return true;
    } catch (const std::runtime_error& failure) {
        Log::Error("[ZipUtility.UnzipFile]: {}", failure.what());
        std::error_code ignored;
        if (madeFolder)
            fs::remove(folder, ignored);
        return false;
    }
}

std::optional<Bytes> ZipUtility::GetUnzipData(const ZipReader& archive, std::string_view name) {
    const std::optional<std::size_t> index = archive.Find(name);
    return index ? std::optional(archive.Read(*index)) : std::nullopt;
}

} // namespace vantor
