#include "resources/assets/AssetExports.h"

#include "base/Error.h"
#include "binding/Exports.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/canvas/text/Font.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "engine/world/SceneObject.h"
#include "resources/assets/AssetConfig.h"
#include "resources/assets/AssetManager.h"
#include "resources/assets/AssetPathCache.h"

namespace vantor {
namespace {

int LoadAssetAsync(AssetManager& self, std::string_view bundleName, std::string_view assetName, bool isQueueFirst) {
    const int id = self.LoadAssetAsync(bundleName, assetName, isQueueFirst);
    self.TellIfMissing(id);
    return id;
}

/// (self, bundle name, table of names). The table's keys do not matter.
int InitDependency(lua_State* lua) {
    binding::StackGuard stack(lua);
    if (lua_gettop(lua) != 3)
        throw Error("expected a bundle name and a table of its dependencies");
    AssetManager& manager = binding::Read<AssetManager>(lua, 1);
    std::vector<std::string> names;
    if (lua_istable(lua, 3))
        for (lua_pushnil(lua); lua_next(lua, 3); lua_pop(lua, 1))
            names.push_back(binding::Read<std::string>(lua, -1));
    manager.AddDependency(binding::Read<std::string>(lua, 2), std::move(names));
    return stack.Returns(0);
}

/// Scripts reach the packaged files through the asset manager itself.
template <auto Operation, class... Args>
auto OnFiles(AssetManager& manager, Args... args) {
    return (manager.GetStreamingAssets().*Operation)(args...);
}

} // namespace

void ExportAssetManager(binding::Exports& lua) {
    using Files = StreamingAssets;
    using Path = std::string_view;

    lua.Class<AssetBundleInfo>("VantorClient.AssetBundleInfo");
    lua.Class<StreamingAssetInfo>("VantorClient.StreamingAssetInfo");

    // The getters of the higher layers' assets are added by those layers.
    lua.Class<AssetManager>("VantorClient.AssetManager")
        .Static<&AssetManager::GetInstance>("GetInstance")
        .Method<&InitDependency>("InitDependency")
        .Method<&LoadAssetAsync>("LoadAssetAsync")
        .Method<&AssetManager::GetFinishRequest>("GetFinishRequest")
        .Method<&AssetManager::UnLoad>("UnLoad")
        .Method<&AssetManager::DelAssetRef>("DelAssetRef")
        .Method<&AssetManager::UnLoadUnuseAsset>("UnLoadUnuseAsset")
        .Method<&AssetManager::GetBundleInfo>("GetBundleInfo")
        .Method<&AssetManager::GetVersion>("GetVersion")
        .Method<&AssetManager::GetTaskNum>("GetTaskNum")
        .Method<&AssetManager::SetMaxTaskNum>("SetMaxTaskNum")
        .Method<&AssetManager::GetBundleNum>("GetBundleNum")
        .Method<&AssetManager::SetRoleLevel>("SetRoleLevel")
        .Method<&OnFiles<&Files::LoadStreamingAssetAsync, Path>>("LoadStreamingAssetAsync")
        .Method<&OnFiles<&Files::CheckStreamingRequests>>("CheckStreamingRequests")
        .Method<&OnFiles<&Files::GetFinishStreamingRequest, bool&>>("GetFinishStreamingRequest")
        .Method<&OnFiles<&Files::UnloadStreamingAsset, int>>("UnloadStreamingAsset")
        .Method<&OnFiles<&Files::GetStreamingAssetInfo, Path>>("GetStreamingAssetInfo")
        .Method<&OnFiles<&Files::GetTexture2D_StreamingAsset, Path>>("GetTexture2D_StreamingAsset")
        .Method<&OnFiles<&Files::GetText_StreamingAsset, Path>>("GetText_StreamingAsset")
        .Method<&AssetManager::GetAssetObj>("GetAssetObj")
        .Method<&AssetManager::GetAssetObjWithType<engine::AudioClip>>("GetAudioClipAsset")
        .Method<&AssetManager::GetAssetObjWithType<engine::Font>>("GetFont")
        .Method<&AssetManager::GetAssetObjWithType<engine::Font>>(
            "GetMeshTextFontAsset") // Both kinds of text share fonts.
        .Method<&AssetManager::GetAssetObjWithType<engine::Material>>("GetMaterial")
        .Method<&AssetManager::GetAssetObjWithType<engine::Mesh>>("GetMesh")
        .Method<&AssetManager::GetAssetObjWithType<engine::Texture2D>>("GetTexture2D")
        .Method<&AssetManager::GetAssetObjWithType<engine::NavMeshData>>("GetNavMeshData")
        .Method<&AssetManager::GetAssetObjWithType<engine::SceneObject>>("GetSceneObject")
        .Method<&AssetManager::GetAssetObjWithType<engine::TextAsset>>("GetTextAsset");

    lua.Class<AssetConfig>("VantorClient.AssetConfig")
        .StaticProperty<&AssetConfig::GetStreamingAssetsPath, &AssetConfig::SetStreamingAssetsPath>(
            "StreamingAssetsPath")
        .StaticProperty<&AssetConfig::GetPersistentDataPath, &AssetConfig::SetPersistentDataPath>("PersistentDataPath");

    lua.Class<AssetPathCache>("VantorClient.AssetPathCache")
        .Static<&AssetPathCache::GetInstance>("GetInstance")
        .Method<&AssetPathCache::InitFileList>("InitFileList")
        .Method<&AssetPathCache::InitScriptList>("InitScriptList")
        .Method<&AssetPathCache::InitDB>("InitDB")
        .Method<&AssetPathCache::CreateDB>("CreateDB")
        .Method<&AssetPathCache::DropDB>("DropDB")
        .Method<&AssetPathCache::CloseDB>("CloseDB")
        .Method<&AssetPathCache::GetFileListPath>("GetFileListPath")
        .Method<&AssetPathCache::GetBundlePath>("GetBundlePath")
        .Method<&AssetPathCache::GetFileCrc>("GetFileCrc")
        .Method<&AssetPathCache::UpdateDBCache>("UpdateDBCache")
        .Method<&AssetPathCache::ClearCrcDic>("ClearCrcDic")
        .Method<&AssetPathCache::ClearPathCache>("ClearPathCache");
}

} // namespace vantor
