/*
 * Turns maps of file names and contents into bundles on disk and loads assets from them
 * synchronously. Loading queues an asynchronous request, steps the engine until the asset manager
 * is idle, and then looks the asset up.
 */
#include "support/TestBundles.h"

#include "base/ZipWriter.h"
#include "engine/assets/AssetLoader.h"
#include "resources/assets/AssetManager.h"

namespace vantor::test {

std::string MakeBundle(const StringMap& files) {
    std::vector<ZipEntry> entries;
    for (const auto& [name, content] : files)
        entries.push_back({name, ToBytes(content)});
    return std::string(AsText(WriteZip(entries)));
}

void WriteBundle(const TestEngine& engine, std::string_view bundleName, const StringMap& files) {
    // The same files are stored twice, as one archive and as loose files, so the test's
    // configuration can choose either way of loading.
    engine.App.Write(fmt::format("packaged/android/{}", bundleName), MakeBundle(files));
    for (const auto& [name, content] : files)
        engine.App.Write(fmt::format("resources/{}/{}", engine::AssetLoader::ResourceFolderOf(bundleName), name),
                         content);
}

void FinishAssetTasks(TestEngine& engine) {
    // The update runs before the count is read, so each check also moves the tasks forward.
    const auto isIdle = [] {
        AssetManager::Instance().Update(); // A bare engine has no host to do it.
        return AssetManager::Instance().GetTaskNum() == 0;
    };
    if (!engine.StepUntil(isIdle))
        throw Error("the asset tasks did not finish");
}

engine::Object* TryLoadAsset(TestEngine& engine, std::string_view bundleName, std::string_view assetName) {
    AssetManager::Instance().LoadAssetAsync(bundleName, assetName, false);
    FinishAssetTasks(engine);
    // Only valid once the tasks are done; a failed load shows up here as a missing object.
    return AssetManager::Instance().GetAssetObj(bundleName, assetName);
}

} // namespace vantor::test
