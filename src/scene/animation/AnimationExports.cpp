#include "scene/animation/AnimationExports.h"

#include "binding/Exports.h"
#include "engine/world/SceneObject.h"
#include "resources/assets/AssetManager.h"
#include "scene/animation/AnimEventListener.h"
#include "scene/animation/CGDirector.h"
#include "scene/animation/DirectorHandler.h"

namespace vantor {
namespace {

using binding::Overload;

int GetEmptyArg(lua_State* lua) {
    binding::StackGuard stack(lua);
    binding::Read<AnimEventListener>(lua, 1).GetEmptyArg(lua).Push(lua);
    return stack.Returns(1);
}

/// A cut-scene is stored as the template that carries its director.
CGDirector* GetCGDirector(AssetManager& assets, std::string_view bundleName, std::string_view assetName) {
    const auto* cutScene = assets.GetAssetObjWithType<engine::SceneObject>(bundleName, assetName);
    return cutScene ? cutScene->GetComponent<CGDirector>() : nullptr;
}

} // namespace

void ExportSceneAnimation(binding::Exports& lua) {
    lua.Class<AnimEventListener, engine::Component>("VantorClient.AnimEventListener")
        .Property<&GetEmptyArg>("EMPTY_ARG")
        .Static<&AnimEventListener::Get>("Get")
        .Method<&AnimEventListener::AddEvent1>("AddEvent1")
        .Method<&AnimEventListener::AddEvent2>("AddEvent2")
        .Method<Overload<void(const std::string&)>(&AnimEventListener::RemoveEvent),
                Overload<void(const std::string&, float)>(&AnimEventListener::RemoveEvent)>("RemoveEvent")
        .Method<&AnimEventListener::OnAnimEvent>("OnAnimEvent")
        .Method<&AnimEventListener::Print>("Print");

    lua.Class<DirectorHandler, engine::Component>("VantorClient.DirectorHandler")
        .Field<&DirectorHandler::isPlayOnStart>("isPlayOnStart")
        .Method<&DirectorHandler::PlayDirector>("PlayDirector")
        .Method<&DirectorHandler::StopDirector>("StopDirector")
        .Method<&DirectorHandler::ResetDirectorBy>("ResetDirectorBy")
        .Method<&DirectorHandler::ResetAllDirector>("ResetAllDirector")
        .Method<&DirectorHandler::SetCurrentSpeed>("SetCurrentSpeed")
        .Method<&DirectorHandler::AddPlayEndCallback>("AddPlayEndCallback")
        .Method<&DirectorHandler::AttachToDirector>("AttachToDirector")
        .Method<&DirectorHandler::AttachToAllDirector>("AttachToAllDirector")
        .Method<&DirectorHandler::IsPlayEnd>("IsPlayEnd")
        .Method<&DirectorHandler::GetCGCount>("GetCGCount");

    lua.Class<CGDirector, engine::Component>("VantorClient.CGDirector")
        .Method<&CGDirector::PlayCG>("PlayCG")
        .Method<&CGDirector::ReplayCG>("ReplayCG")
        .Method<&CGDirector::StopCG>("StopCG");

    lua.Extend<AssetManager>().Method<&GetCGDirector>("GetCGDirector");
}

} // namespace vantor
