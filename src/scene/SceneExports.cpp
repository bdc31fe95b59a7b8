#include "scene/SceneExports.h"

#include "engine/world/StoredTypes.h"
#include "scene/SceneThemes.h"
#include "scene/animation/AnimEventListener.h"
#include "scene/animation/AnimationExports.h"
#include "scene/animation/CGDirector.h"
#include "scene/animation/DirectorHandler.h"
#include "scene/camera/CameraFollow.h"
#include "scene/components/Billboard.h"
#include "scene/components/EffectController.h"
#include "scene/components/FollowTarget.h"
#include "scene/components/ModelExtend.h"
#include "scene/components/MoveObj.h"
#include "scene/components/RotationCtrl.h"
#include "scene/diagnostics/SceneGridShow.h"
#include "scene/editor/EditorAids.h"
#include "scene/map/MapDesc.h"
#include "scene/placed/AlwayRender.h"
#include "scene/placed/AnimationSpriteSheet.h"
#include "scene/placed/BoneBinds.h"
#include "scene/placed/Delay.h"
#include "scene/placed/EffectFunctions.h"
#include "scene/placed/FollowRotator.h"
#include "scene/placed/FowrardCtrl.h"
#include "scene/placed/LineHelper.h"
#include "scene/placed/LookAtCamera.h"
#include "scene/placed/MoveForward.h"
#include "scene/placed/UpDownCtrl.h"
#include "scene/placed/WaypointCircuit.h"
#include "scene/preview/Main.h"
#include "scene/preview/MapRoamingMainRole.h"
#include "scene/settings/AudioDesc.h"
#include "scene/settings/SpringBoneDesc.h"

namespace vantor {

void ExportSceneClasses(binding::Exports& lua) {
    ExportSceneAnimation(lua);
    ExportCameraServices(lua);
    ExportSceneComponents(lua);
    ExportMaps(lua);
    ExportSceneDiagnostics(lua);
}

void AddSceneTypes(engine::StoredTypes& types) {
    types.Add<AnimEventListener, CGDirector, DirectorHandler>();
    types.Add<CameraFollow>();
    types.Add<Billboard, EffectController, FollowTarget, ModelExtend, MoveObj, RotationCtrl>();
    types.Add<EffectFunctionPath, EffectFunctionPosition, EffectFunctionRotate, EffectFunctionScale, WaypointCircuit>();
    types.Add<AlwayRender, AnimationSpriteSheet, BoneBinds, Delay, FollowRotator, FowrardCtrl, LineHelper, LooAtCamera,
              LookAtCamera, MoveForward, UpDownCtrl>();
    types.Add<AudioDesc, MapDesc, SpringBoneDesc>();
    types.Add<AppMain, DebugSortOrder, LabelDemo, Main, MapRoamingMainRole, PathPointInfo, SaveScreen, SceneGridShow,
              TextureRelation, UIPathLog>();
}

} // namespace vantor
