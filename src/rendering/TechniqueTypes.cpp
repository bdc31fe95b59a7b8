/*
 * Lists the component and asset types of the technique part for StoredTypes, grouped roughly by
 * the folder that they come from.
 */
#include "engine/world/StoredTypes.h"
#include "rendering/TechniqueExports.h"
#include "rendering/diagnostics/TestCmdBuffer.h"
#include "rendering/effects/BlurEffect.h"
#include "rendering/effects/ExponentialHeightFogCtrl.h"
#include "rendering/effects/MokriGlobalFog.h"
#include "rendering/effects/MotionBlur.h"
#include "rendering/effects/PostEffector.h"
#include "rendering/grass/GrassDemo.h"
#include "rendering/grass/Grasses.h"
#include "rendering/grass/SkarnGrassCollider.h"
#include "rendering/grass/SkarnGrasses.h"
#include "rendering/grass/SkarnGrassesBytes.h"
#include "rendering/lighting/BindLightToCamera.h"
#include "rendering/lighting/DepthCameraHelper.h"
#include "rendering/lighting/GlobalGIConfig.h"
#include "rendering/lighting/SharedLightMap.h"
#include "rendering/lighting/TemplateLightmapData.h"
#include "rendering/quality/CameraCullDistance.h"
#include "rendering/quality/CameraCulling.h"
#include "rendering/quality/CameraInvestCull.h"
#include "rendering/quality/SceneCameraPixelCtrl.h"
#include "rendering/quality/ShaderLevelCtrl.h"
#include "rendering/quality/UICamera3D.h"
#include "rendering/reflection/OrvikWaterFunction.h"
#include "rendering/reflection/Reflection.h"
#include "rendering/reflection/ReflectionFx.h"
#include "rendering/sky/SkarnHDRData.h"
#include "rendering/state/GlobalSystemInformation.h"
#include "rendering/weather/Weather.h"

namespace vantor {

// A type that content should be able to name needs an entry here; including its header is not
// enough. The using directive covers skarn_grass alone, so SkarnHDRData is written with its own
// qualifier.
void AddTechniqueTypes(engine::StoredTypes& types) {
    using namespace skarn_grass;
    // The base of TestCmdBuffer, CameraBehaviour, is absent because it is abstract and cannot be
    // created. Its forwarder is absent too, since it is a private class that is added at run time.
    types.Add<GlobalSystemInformation, TestCmdBuffer>();
    types.Add<ShaderLevelCtrl, SceneCameraPixelCtrl, CameraCullDistance, CameraCulling, UICamera3D, CameraInvestCull>();
    types.Add<GlobalGIConfig, BindLightToCamera, SharedLightMap, TemplateLightmapData, DepthCameraHelper>();
    // MokriPostEffectsBase is left out, although three of these types derive from it: only the
    // finished effects are listed.
    types.Add<ExponentialHeightFogCtrl, MokriGlobalFog, PostEffector, MotionBlur, BlurEffect>();
    types.Add<Reflection, OrvikWaterFunction, ReflectionFx, Weather, Skarn::SkarnHDRData>();
    types.Add<SkarnGrassesData, SkarnGrassesBytes, SkarnGrasses, SkarnGrassCollider, Grasses>();
    // None of these three has a header of its own name among the includes above.
    types.Add<DemoLightCtrl, MoveRole, SwitchShader>();
}

} // namespace vantor
