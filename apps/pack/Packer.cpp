/*
 * Writes content out as an application folder or as a numbered release. Both check the content
 * first, then write the bundles, and WriteBundle adds to the two lists as it goes, so the lists
 * can be written only after the last bundle. Names, sizes and checksums in the file list describe
 * the archives exactly as they were written.
 */
#include "pack/Packer.h"

#include "base/BZip2.h"
#include "base/Cipher.h"
#include "base/Digest.h"
#include "base/Files.h"
#include "base/ZipWriter.h"
#include "core/BuildSettings.h"
#include "core/io/JsonConverter.h"
#include "pack/Validation.h"
#include "resources/assets/AssetConfig.h"
#include "resources/lists/FileList.h"
#include "resources/lists/ScriptList.h"

namespace vantor::pack {
namespace {

/// The texts of the two lists.
struct Lists {
    std::string files;
    std::string scripts;
};

Bytes Encipher(ByteView plain) {
    return EncryptDesCbc(plain, BuildSettings::CipherKey, BuildSettings::CipherIv);
}

// The map is sorted by path, so the entries come in the same order whatever order the files were
// read in. The archive's bytes and checksum depend on that.
std::vector<ZipEntry> EntriesOf(const SourceFiles& files) {
    std::vector<ZipEntry> entries;
    for (const auto& [path, file] : files)
        entries.push_back({path, file.bytes});
    return entries;
}

// `folder` must end in a slash, since the name is joined to it directly.
void WriteBundle(const std::string& name, const SourceBundle& bundle, const std::string& folder, Lists& lists) {
    std::vector<ZipEntry> entries = EntriesOf(bundle.assets);
    if (!bundle.scripts.empty()) {
        // The scripts become an archive inside the archive, enciphered twice, where config.game is
        // enciphered once. Whatever reads it must decipher it twice before it can unzip it.
        entries.push_back(
            {std::string(ScriptList::kAssetName) + ".bytes", Encipher(Encipher(WriteZip(EntriesOf(bundle.scripts))))});
        // A bundle without scripts gets no line here, though it does get one in the file list.
        lists.scripts += name + "\n";
    }
    const Bytes archive = WriteZip(entries);
    WriteFile(folder + name, archive);
    // The size and checksum are those of the finished archive, script archive included, so nothing
    // may change it after this point.
    lists.files +=
        FileList::FormatLine({name, name, std::ssize(archive), std::to_string(ResCrc32(archive)), bundle.priority});
}

void WriteList(const std::string& path, std::string_view text) {
    WriteFile(path, CompressBZip2(AsBytes(text)));
}

} // namespace

void PackApplication(const Content& content, const std::string& folder) {
    Validate(content);
    for (const auto& [path, file] : content.copied)
        WriteFile(folder + "/" + path, file.bytes);
    WriteFile(folder + "/packaged/config.game", Encipher(AsBytes(JsonConverter::ToJsonString(content.config))));

    const std::string bundleFolder = folder + "/packaged/" + AssetConfig::kPlatformFolder;
    Lists lists;
    // Bundles that are not packaged are left out of both the folder and its lists.
    for (const auto& [name, bundle] : content.bundles)
        if (bundle.isPackaged)
            WriteBundle(name, bundle, bundleFolder, lists);
    WriteList(bundleFolder + std::string(FileList::kPackagedName), lists.files);
    WriteList(bundleFolder + ScriptList::GetPackagedName(), lists.scripts);
}

void PackRelease(const Content& content, int version, const std::string& folder) {
    Validate(content);
    const std::string bundleFolder = folder + "/" + AssetConfig::kPlatformFolder;
    Lists lists;
    // A release takes all the bundles, packaged or not, but neither the copied files nor the
    // configuration.
    for (const auto& [name, bundle] : content.bundles)
        WriteBundle(name, bundle, bundleFolder, lists);
    WriteList(bundleFolder + FileList::GetServerName(version), lists.files);
    WriteList(bundleFolder + ScriptList::GetServerName(version), lists.scripts);
    // Last, so that no client hears of a release that is not all there.
    WriteFile(bundleFolder + "versionx", AsBytes(std::to_string(version)));
}

} // namespace vantor::pack
