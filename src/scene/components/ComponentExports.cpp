#include "binding/Exports.h"
#include "scene/SceneThemes.h"
#include "scene/components/Billboard.h"
#include "scene/components/FollowTarget.h"
#include "scene/components/MoveObj.h"
#include "scene/components/RotationCtrl.h"
#include "scene/settings/AudioDesc.h"

namespace vantor {

void ExportSceneComponents(binding::Exports& lua) {
    lua.Class<Billboard, engine::Component>("VantorClient.Billboard")
        .Field<&Billboard::FollowCameraTransform>("FollowCameraTransform");

    lua.Class<FollowTarget, engine::Component>("VantorClient.FollowTarget")
        .Field<&FollowTarget::mTarget>("mTarget")
        .Field<&FollowTarget::mOffset>("mOffset")
        .Field<&FollowTarget::mOffsetExt>("mOffsetExt")
        .Field<&FollowTarget::mFollowRotation>("mFollowRotation")
        .Field<&FollowTarget::mFollowScale>("mFollowScale")
        .Field<&FollowTarget::mEnable>("mEnable")
        .Field<&FollowTarget::isScale>("isScale")
        .Field<&FollowTarget::defaultDistance>("defaultDistance")
        .Method<&FollowTarget::SetTarget>("SetTarget")
        .Method<&FollowTarget::SetOffset>("SetOffset")
        .Method<&FollowTarget::SetOriginOff>("SetOriginOff");

    lua.Class<MoveObj, engine::Component>("VantorClient.MoveObj")
        .Method<&MoveObj::SetEnable>("SetEnable")
        .Method<&MoveObj::SetSpeed>("SetSpeed")
        .Method<&MoveObj::SetLookAt>("SetLookAt")
        .Method<&MoveObj::SetSmooth>("SetSmooth")
        .Method<&MoveObj::SetMinAngle>("SetMinAngle");

    lua.Class<RotationCtrl, engine::Component>("VantorClient.RotationCtrl")
        .Field<&RotationCtrl::mRevolution>("_Revolution")
        .Field<&RotationCtrl::mRevolutionPoint>("_RevolutionPoint")
        .Method<&RotationCtrl::SetRotationAxis>("SetRotationAxis")
        .Method<&RotationCtrl::GetRotationAxis>("GetRotationAxis")
        .Method<&RotationCtrl::SetRotationSpeed>("SetRotationSpeed")
        .Method<&RotationCtrl::GetRotationSpeed>("GetRotationSpeed");

    lua.Class<AudioDesc, engine::Asset>("VantorClient.AudioDesc")
        .Method<&AudioDesc::GetMusic>("GetMusic")
        .Method<&AudioDesc::GetSound>("GetSound");
}

} // namespace vantor
