/*
 * Reads assets by name, either from a zip archive held in memory or from a folder on disk. Both
 * keep an index from asset name to a place in their list of paths, and Read goes through it. A
 * lock in each lets several loader threads read from the same source.
 */
#include "engine/assets/AssetFiles.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/StringMap.h"
#include "base/Text.h"
#include "base/ZipReader.h"
#include "engine/assets/Decoders.h"

#include <mutex>

namespace vantor::engine {
namespace {

Bytes ReadWhole(const std::string& path) {
    std::optional<Bytes> content = ReadFile(path);
    if (!content)
        throw Error("cannot read {}", path);
    return std::move(*content);
}

/// Where each asset's file stands among `paths`.
NameMap<std::size_t> IndexAssets(const std::vector<std::string>& paths) {
    NameMap<std::size_t> index;
    for (std::size_t i = 0; i < paths.size(); ++i)
        if (const AssetFileName name(paths[i]); name.IsAsset())
            index.emplace(name.stem, i);
    return index;
}

/// Held in memory: hundreds of open bundles need no file handles, and an update may replace the file meanwhile.
class ArchiveFiles final : public AssetFiles {
public:
    explicit ArchiveFiles(const std::string& path)
        : mArchive(ReadWhole(path)), mIndex(IndexAssets(mArchive.GetNames())) {}

    std::optional<File> Read(std::string_view assetName) override {
        const std::size_t* place = FindValue(mIndex, assetName);
        if (!place)
            return std::nullopt;
        // The index never changes, so only the archive itself needs the lock.
        const std::lock_guard lock(mLock);
        return File{AssetFileName(mArchive.GetNames()[*place]), mArchive.Read(*place)};
    }

private:
    std::mutex mLock;
    // Must stay above mIndex, which is initialized from the archive's names.
    ZipReader mArchive;
    const NameMap<std::size_t> mIndex;
};

class FolderFiles final : public AssetFiles {
public:
    explicit FolderFiles(std::string path) : mFolder(std::move(path)) {}

    std::optional<File> Read(std::string_view assetName) override {
        const std::lock_guard lock(mLock);
        // An unknown name has the folder listed again, which is how files added later are found.
        // Paths and index are replaced together, since the index holds positions in mPaths. A
        // known file that has since gone makes ReadWhole throw.
        if (!mIndex.contains(assetName)) {
            mPaths = ListFiles(mFolder, Depth::TopOnly);
            mIndex = IndexAssets(mPaths);
        }
        const std::size_t* place = FindValue(mIndex, assetName);
        if (!place)
            return std::nullopt;
        return File{AssetFileName(mPaths[*place]), ReadWhole(mFolder + "/" + mPaths[*place])};
    }

private:
    const std::string mFolder;
    std::mutex mLock;
    std::vector<std::string> mPaths;
    NameMap<std::size_t> mIndex;
};

} // namespace

AssetFileName::AssetFileName(std::string_view path) {
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name. "a/b.tar.GZ" gives the
    // stem "b.tar" and the ending ".gz"; without a dot the ending is empty.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    stem = name.substr(0, name.rfind('.'));
    ending = ToLower(name.substr(stem.size()));
}

bool AssetFileName::IsAsset() const {
    return IsDocument() || FindDecoder(ending);
}

std::shared_ptr<AssetFiles> AssetFiles::OpenArchive(const std::string& path) {
    return std::make_shared<ArchiveFiles>(path);
}

// Reads nothing yet: the folder is first listed by Read.
std::shared_ptr<AssetFiles> AssetFiles::OpenFolder(const std::string& path) {
    return std::make_shared<FolderFiles>(path);
}

} // namespace vantor::engine
