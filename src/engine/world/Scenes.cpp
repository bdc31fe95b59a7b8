/*
 * Swaps the current scene for another, read from JSON or built in code. Load reads the new objects
 * into a TreeBuilder while the old roots still stand, destroys those roots, and then lets the
 * builder finish. LoadPending does the same for a stored request.
 */
#include "engine/world/Scenes.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Permanent.h"
#include "engine/world/Application.h"
#include "engine/world/ObjectReader.h"
#include "engine/world/ObjectTable.h"

namespace vantor::engine {
namespace {

std::vector<Ref<SceneObject>> FindRootsToUnload() {
    std::vector<Ref<SceneObject>> roots = ObjectTable::Get().FindAll<SceneObject>();
    std::erase_if(roots, [](const Ref<SceneObject>& object) {
        return object->GetTransform().GetParent() || object->IsTemplate() || object->IsKeptAcrossScenes();
    });
    return roots;
}

} // namespace

Scenes& Scenes::Get() {
    static Scenes& scenes = MakePermanent<Scenes>();
    return scenes;
}

void Scenes::Load(const std::string& name) {
    const std::string path = fmt::format("{}/scenes/{}.json", Application::GetDataPath(), name);
    const std::optional<Bytes> file = IsContainedPath(name) ? ReadFile(path) : std::nullopt;
    if (!file && !(name == "default" && BuildDefault))
        throw Error("{}: no such scene", path);

    // Listed before the reader makes anything, so the new objects cannot be among the roots to
    // destroy.
    std::vector<Ref<SceneObject>> oldRoots = FindRootsToUnload();
    TreeBuilder builder;
    try {
        if (file)
            ObjectReader::ReadScene(Json::Parse(AsText(*file)), Assets, builder);
    } catch (const Error& failure) {
        throw Error("{}: {}", path, failure.what());
    }
    for (Ref<SceneObject>& root : oldRoots)
        DestroyNow(root);
    // Set before the new scene is finished or built, so code run by that step already reads the
    // new name.
    mCurrent = name;
    if (file)
        builder.FinishInScene();
    else
        BuildDefault();
}

void Scenes::LoadPending() {
    try {
        // The exchange empties the request first, so a failed load is not repeated.
        if (const std::optional<std::string> name = std::exchange(mPending, std::nullopt))
            Load(*name);
    } catch (const Error& failure) {
        Log::Error("{}", failure.what());
    }
}

} // namespace vantor::engine
