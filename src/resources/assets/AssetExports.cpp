/*
 * Makes the asset classes available to scripts under their "VantorClient" names. A script first
 * declares dependencies, then requests an asset and keeps the id, polls GetFinishRequest until it
 * gives 0, looks the asset up by bundle and name, and at last hands the id to UnLoad. A finished
 * request keeps its reference on the bundle until that last call, so a script that drops an id
 * keeps the bundle loaded. Most entries bind a member directly; the small functions before the
 * list adapt those that need another shape.
 */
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

// Stands in for the member of the same name, so that requests made by scripts log an asset that
// the bundle lacks. C++ code that calls the member directly gets no such mark.
int LoadAssetAsync(AssetManager& self, std::string_view bundleName, std::string_view assetName, bool isQueueFirst) {
    const int id = self.LoadAssetAsync(bundleName, assetName, isQueueFirst);
    // The mark is set by id once the request is queued. An empty bundle name gives the id 0, for
    // which TellIfMissing finds no request and does nothing, and the script receives the 0.
    self.TellIfMissing(id);
    return id;
}

/// (self, bundle name, table of names). The table's keys do not matter.
int InitDependency(lua_State* lua) {
    // Bound as a raw Lua function because it has to walk a table, so it reads its arguments from
    // the stack by position.
    binding::StackGuard stack(lua);
    // The manager itself is counted. A call written manager:InitDependency("a", {"b"}) puts three
    // values on the stack, while the same call with a dot in place of the colon puts two and ends
    // here.
    if (lua_gettop(lua) != 3)
        throw Error("expected a bundle name and a table of its dependencies");
    AssetManager& manager = binding::Read<AssetManager>(lua, 1);
    std::vector<std::string> names;
    // Anything but a table in third place, such as nil, declares a bundle without dependencies.
    // lua_next takes a key and pushes the next key with its value, so each round pops the value
    // alone and leaves the key for the following call. Only the value is read as a string, since
    // converting a key in place would confuse lua_next. Lua promises no order for the walk, so the
    // order of the names must not matter.
    if (lua_istable(lua, 3))
        for (lua_pushnil(lua); lua_next(lua, 3); lua_pop(lua, 1))
            names.push_back(binding::Read<std::string>(lua, -1));
    // This has to happen before anything asks for the bundle's record, because GetBundleInfo reads
    // the declaration once, when it creates the record. Even looking up an asset creates the
    // record. A second declaration under the same name is ignored, as AddDependency keeps the
    // first.
    manager.AddDependency(binding::Read<std::string>(lua, 2), std::move(names));
    return stack.Returns(0);
}

/// Scripts reach the packaged files through the asset manager itself.
template <auto Operation, class... Args>
auto OnFiles(AssetManager& manager, Args... args) {
    // Operation is a member of StreamingAssets, and Args are its parameters, spelled out where it
    // is bound. OnFiles with GetFinishStreamingRequest and bool& thus becomes a function of an
    // AssetManager& and a bool&, and the flag that the member sets reaches the caller. The plain
    // auto result drops a reference, so a member that returned one would hand over a copy.
    return (manager.GetStreamingAssets().*Operation)(args...);
}

} // namespace

// Registers five classes. Each Describe belongs to the method or property just before it, so the
// two must be moved together. The quoted names are what scripts call, and they need not match the
// C++ names: GetFont and GetMeshTextFontAsset bind the same function.
void ExportAssetManager(binding::Exports& lua) {
    using Files = StreamingAssets;
    using Path = std::string_view;

    // Gets no methods here. Scripts receive such a record from GetBundleInfo, and they reach its
    // assets through the manager, by bundle name.
    lua.Class<AssetBundleInfo>("VantorClient.AssetBundleInfo")
        .DescribeClass(
            "The asset manager's record of one bundle: who needs it, what it needs and what was loaded from it.");
    // Also without methods here; GetStreamingAssetInfo gives it, and the manager's look-ups by
    // path give the contents.
    lua.Class<StreamingAssetInfo>("VantorClient.StreamingAssetInfo")
        .DescribeClass("One plain packaged file, read once for all the requests on its path.");

    // The getters of the higher layers' assets are added by those layers.
    lua.Class<AssetManager>("VantorClient.AssetManager")
        .DescribeClass("Owns every bundle and what is loaded from one: requests by id, polled, looked up and released.")
        .Static<&AssetManager::GetInstance>("GetInstance")
        .Describe("The one asset manager.")
        .Method<&InitDependency>("InitDependency")
        .Describe("Declares the bundles that a bundle needs, as a table of names, before it is used.",
                  "bundle, dependencies")
        .Method<&LoadAssetAsync>("LoadAssetAsync")
        .Describe("Requests an asset of a bundle and gives the request's id, never reused; at the front of the queue "
                  "if asked.",
                  "bundle, asset, queueFirst")
        .Method<&AssetManager::GetFinishRequest>("GetFinishRequest")
        .Describe("The next finished request that is not released, and whether it succeeded; 0 if there is none.")
        .Method<&AssetManager::UnLoad>("UnLoad")
        .Describe("Releases a request, finished or not; one still running is never reported.", "requestId")
        .Method<&AssetManager::DelAssetRef>("DelAssetRef")
        .Describe("Forgets one loaded asset, which the next release of unused assets may destroy.", "bundle, asset")
        .Method<&AssetManager::UnLoadUnuseAsset>("UnLoadUnuseAsset")
        .Describe("Queues the release of the assets that nothing uses.")
        .Method<&AssetManager::GetBundleInfo>("GetBundleInfo")
        .Describe("The record of a bundle, made if there is none yet; nil for an empty name.", "bundle")
        .Method<&AssetManager::GetVersion>("GetVersion")
        .Describe("Always 3.")
        .Method<&AssetManager::GetTaskNum>("GetTaskNum")
        .Describe("How many load tasks wait or run.")
        .Method<&AssetManager::SetMaxTaskNum>("SetMaxTaskNum")
        .Describe("Sets how many load tasks may run at once.", "count")
        .Method<&AssetManager::GetBundleNum>("GetBundleNum")
        .Describe("How many bundles are loaded.")
        .Method<&AssetManager::SetRoleLevel>("SetRoleLevel")
        .Describe("Marks a level in the list of requested bundles that the developer key writes.", "level")
        .Method<&OnFiles<&Files::LoadStreamingAssetAsync, Path>>("LoadStreamingAssetAsync")
        .Describe("Requests a plain packaged file by its path and gives the request's id, counted apart from assets'.",
                  "path")
        .Method<&OnFiles<&Files::CheckStreamingRequests>>("CheckStreamingRequests")
        .Describe("Moves the file requests whose read has ended to the finished queue; call it every frame.")
        .Method<&OnFiles<&Files::GetFinishStreamingRequest, bool&>>("GetFinishStreamingRequest")
        .Describe("The next finished file request that is not released, and whether it succeeded; 0 if there is none.")
        .Method<&OnFiles<&Files::UnloadStreamingAsset, int>>("UnloadStreamingAsset")
        .Describe("Releases a file request.", "requestId")
        .Method<&OnFiles<&Files::GetStreamingAssetInfo, Path>>("GetStreamingAssetInfo")
        .Describe("The record of a packaged file, made if there is none.", "path")
        .Method<&OnFiles<&Files::GetTexture2D_StreamingAsset, Path>>("GetTexture2D_StreamingAsset")
        .Describe("The texture made from a packaged picture that was read, or nil.", "path")
        .Method<&OnFiles<&Files::GetText_StreamingAsset, Path>>("GetText_StreamingAsset")
        .Describe("The text of a packaged file that was read, or nil.", "path")
        .Method<&AssetManager::GetAssetObj>("GetAssetObj")
        .Describe("A loaded asset of a bundle, or nil; it loads nothing.", "bundle, asset")
        .Method<&AssetManager::GetAssetObjWithType<engine::AudioClip>>("GetAudioClipAsset")
        .Describe("A loaded sound of a bundle, or nil.", "bundle, asset")
        .Method<&AssetManager::GetAssetObjWithType<engine::Font>>("GetFont")
        .Describe("A loaded font of a bundle, or nil.", "bundle, asset")
        .Method<&AssetManager::GetAssetObjWithType<engine::Font>>(
            "GetMeshTextFontAsset") // Both kinds of text share fonts.
        .Describe("A loaded font of a bundle for mesh texts, or nil.", "bundle, asset")
        .Method<&AssetManager::GetAssetObjWithType<engine::Material>>("GetMaterial")
        .Describe("A loaded material of a bundle, or nil.", "bundle, asset")
        .Method<&AssetManager::GetAssetObjWithType<engine::Mesh>>("GetMesh")
        .Describe("A loaded mesh of a bundle, or nil.", "bundle, asset")
        .Method<&AssetManager::GetAssetObjWithType<engine::Texture2D>>("GetTexture2D")
        .Describe("A loaded texture of a bundle, or nil.", "bundle, asset")
        .Method<&AssetManager::GetAssetObjWithType<engine::NavMeshData>>("GetNavMeshData")
        .Describe("Loaded walkable ground of a bundle, or nil.", "bundle, asset")
        .Method<&AssetManager::GetAssetObjWithType<engine::SceneObject>>("GetSceneObject")
        .Describe("A loaded object template of a bundle, or nil; Instantiate makes copies.", "bundle, asset")
        .Method<&AssetManager::GetAssetObjWithType<engine::TextAsset>>("GetTextAsset")
        .Describe("A loaded file asset of a bundle, or nil.", "bundle, asset");

    // Reading a property before it is set gives the folder derived from the application. A path is
    // stored just as the script writes it, and the getter adds nothing to it, so it must end with
    // its own slash. Once set, a path can be replaced but not returned to the derived one.
    lua.Class<AssetConfig>("VantorClient.AssetConfig")
        .DescribeClass("The two folders that the paths of bundles start with, each with its closing slash.")
        .StaticProperty<&AssetConfig::GetStreamingAssetsPath, &AssetConfig::SetStreamingAssetsPath>(
            "StreamingAssetsPath")
        .Describe("The folder of the packaged, read-only copies.")
        .StaticProperty<&AssetConfig::GetPersistentDataPath, &AssetConfig::SetPersistentDataPath>("PersistentDataPath")
        .Describe("The folder of the downloaded copies.");

    // Bundles take their path from this cache at the moment they are opened, outside resource
    // mode. A copy recorded while its bundle is open therefore has no effect until the bundle has
    // been unloaded and is opened again.
    lua.Class<AssetPathCache>("VantorClient.AssetPathCache")
        .DescribeClass("Knows which copy of each bundle counts, downloaded or packaged, and its checksum.")
        .Static<&AssetPathCache::GetInstance>("GetInstance")
        .Describe("The one cache.")
        .Method<&AssetPathCache::InitFileList>("InitFileList")
        .Describe("Reads the packaged file list, if there is one.")
        .Method<&AssetPathCache::InitScriptList>("InitScriptList")
        .Describe(
            "Makes the packaged script list the current one and gives it, still compressed; empty if there is none.")
        .Method<&AssetPathCache::InitDB>("InitDB")
        .Describe("Opens the database of downloads.")
        .Method<&AssetPathCache::CreateDB>("CreateDB")
        .Describe("Makes the table of downloads if there is none.")
        .Method<&AssetPathCache::DropDB>("DropDB")
        .Describe("Forgets all downloads; paths already resolved stay until ClearPathCache.")
        .Method<&AssetPathCache::CloseDB>("CloseDB")
        .Describe("Closes the database of downloads.")
        .Method<&AssetPathCache::GetFileListPath>("GetFileListPath")
        .Describe("The path of the packaged file list.")
        .Method<&AssetPathCache::GetBundlePath>("GetBundlePath")
        .Describe("The path of the copy of a bundle that counts; one nobody knows is looked for in the package.",
                  "bundle")
        .Method<&AssetPathCache::GetFileCrc>("GetFileCrc")
        .Describe("The checksum of the local copy of a bundle in decimal, or nil; read once until ClearCrcDic.",
                  "bundle")
        .Method<&AssetPathCache::UpdateDBCache>("UpdateDBCache")
        .Describe("Records a copy of a bundle, downloaded if version is above 0; false if it will not be known at the "
                  "next start.",
                  "bundle, filePath, crc, version")
        .Method<&AssetPathCache::ClearCrcDic>("ClearCrcDic")
        .Describe("Forgets the checksums read, so that the next look-up reads the database again.")
        .Method<&AssetPathCache::ClearPathCache>("ClearPathCache")
        .Describe("Forgets the paths resolved.");
}

} // namespace vantor
