// A zip file as a bundle, with all its assets loaded, and as an archive of scripts.

#include "Driver.h"
#include "base/BZip2.h"
#include "core/GameTool.h"
#include "engine/assets/AssetFiles.h"
#include "engine/assets/AssetLoader.h"
#include "resources/assets/AssetManager.h"
#include "resources/lists/ScriptList.h"
#include "script/ScriptArchives.h"
#include "support/TestBundles.h"

namespace vantor::fuzz {
namespace {

using Names = std::vector<std::string>;

// Every input is saved under the same name, and each asset is waited for before the next is
// requested.
void LoadBundle(ByteView archive, const Names& entries) {
    engine::AssetLoader& loader = engine::AssetLoader::Get();
    const auto bundle = loader.OpenBundleAsync("fuzz.ab", GetClient().Save.Write("fuzz.ab", AsText(archive)));
    for (const std::string& entry : entries)
        loader.Wait(*bundle->LoadAsync(engine::AssetFileName(entry).stem));
}

Bytes Encipher(ByteView plain) {
    return GameTool::Encrypt(plain, GameTool::mEncryptKey, GameTool::mEncryptIv);
}

// Packs the enciphered bytes as the single entry of the bundle that the saved list names, then
// reads back each script that the archives report.
void ReadScripts(ByteView enciphered, const Names& entries) {
    GetClient().App.Write("packaged/android/scripts.ab",
                          test::MakeBundle({{"data.bytes", std::string(AsText(enciphered))}}));
    ScriptArchives archives;
    bool opened = false;
    engine::Routine opening = archives.OpenListedBundles(opened);
    // The routine only advances when resumed, and the asset tasks it may be waiting for are
    // finished between the steps.
    while (opening.Resume())
        test::FinishAssetTasks(GetClient());
    test::FinishAssetTasks(GetClient());
    for (const std::string& entry : entries)
        if (archives.Has(entry))
            Try([&] { archives.Read(entry); });
}

} // namespace

void Run(ByteView input) {
    // Saved once per process, as the list names the same bundle for every input.
    [[maybe_unused]] static const bool isListed = ScriptList::Save(CompressBZip2(AsBytes("scripts.ab")));
    Try([&] { GameTool::Decrypt(input, GameTool::mEncryptKey, GameTool::mEncryptIv); });
    // Outside any Try, so an input refused as a zip ends the run here.
    const Names entries = ZipReader({input.begin(), input.end()}).GetNames();
    LoadBundle(input, entries);
    // Enciphering here lets the fuzzer work on a plain zip.
    ReadScripts(Encipher(Encipher(input)), entries);
}

} // namespace vantor::fuzz
