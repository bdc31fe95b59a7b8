#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RenderTexture.h"
#include "engine/world/ObjectTable.h"
#include "rendering/effects/BlurEffect.h"
#include "rendering/effects/ExponentialHeightFogCtrl.h"
#include "rendering/effects/MokriGlobalFog.h"
#include "rendering/effects/MotionBlur.h"
#include "rendering/lighting/DepthCameraHelper.h"
#include "rendering/lighting/GlobalGIConfig.h"
#include "rendering/quality/SceneCameraPixelCtrl.h"
#include "rendering/reflection/OrvikWaterFunction.h"
#include "rendering/reflection/Reflection.h"
#include "rendering/reflection/ReflectionFx.h"
#include "rendering/weather/Weather.h"
#include "support/Measure.h"
#include "support/SampleShaders.h"
#include "support/TechniqueTest.h"

namespace vantor {

using namespace engine;
using Scene = test::TechniqueTest;

VANTOR_BENCHMARK(UnchangedCommandBuffers) {
    test::TestEngine game;
    Camera& camera = Scene::AddCamera();
    camera.GetSceneObject().AddComponent<GlobalGIConfig>();
    camera.GetSceneObject().AddComponent<Weather>().SnowEnable = true;
    const auto sumRevisions = [&] {
        int sum = 0;
        for (const CameraEvent event : {CameraEvent::BeforeForwardOpaque, CameraEvent::AfterImageEffects})
            for (const Ref<CommandBuffer>& buffer : camera.GetCommandBuffers(event))
                sum += buffer->GetRevision();
        return sum;
    };
    game.Step();
    const int before = sumRevisions();
    game.Step(1000);
    bench::ReportAtMost("commands recorded again in 1,000 unchanged frames", sumRevisions() - before, 0);
}

VANTOR_BENCHMARK(SwitchingTechniques) {
    test::TestEngine game(DisplayMode::Offscreen, 32, 24);
    test::LoadShaderList(game, "shader/ta.ab", {"ripple_step", "ripple_bump", "blur", "motion_blur", "global_fog"});
    test::LoadShaderList(game, "shader/extra.ab", {"shadow_depth"});
    test::LoadDrawRectMaterial(game);

    Camera& camera = Scene::AddCamera({0, 3, -5});
    Camera& uiCamera = Scene::AddCamera();
    uiCamera.SetDepth(1);
    uiCamera.SetCullingMask(0);
    SceneObject& eye = camera.GetSceneObject();
    SceneObject& lake = Scene::AddShaded(Primitive::Plane, "water", kWhite);
    SceneObject& floor = Scene::AddShaded(Primitive::Plane, "mirror", kWhite, -kUp);
    SceneObject& role = Scene::AddShaded(Primitive::Cube, "role", kWhite, kUp);

    // Some techniques are switched by enabling them, and the others by coming and going.
    auto& weather = eye.AddComponent<Weather>();
    weather.RainEnable = true;
    weather.TextureSize = 16;
    auto& fog = eye.AddComponent<MokriGlobalFog>();
    fog.FogShader = Shader::Find("Sample/GlobalFog");
    auto& trails = eye.AddComponent<MotionBlur>();
    trails.BlendShader = Shader::Find("Sample/MotionBlur");
    auto& scale = eye.AddComponent<SceneCameraPixelCtrl>();
    scale.SetPixel(&camera, &uiCamera, 1);
    auto& mirror = floor.AddComponent<Reflection>();
    mirror.CullMark = MaskOf(0);
    const std::vector<Component*> switched = {&weather,
                                              &fog,
                                              &trails,
                                              &scale,
                                              &mirror,
                                              &eye.AddComponent<BlurEffect>(),
                                              &eye.AddComponent<GlobalGIConfig>(),
                                              &eye.AddComponent<ExponentialHeightFogCtrl>()};

    int whileOn = 0;
    const auto switchOnAndOff = [&] {
        for (Component* component : switched)
            component->SetEnabled(true);
        auto& water = lake.AddComponent<OrvikWaterFunction>();
        water.WaterQuality = OrvikWaterFunction::QUALITY::High;
        auto& polish = floor.AddComponent<ReflectionFx>();
        polish.AddReflectionObj(&floor.GetTransform());
        polish.Init();
        SceneObject& shadows = Scene::AddCamera().GetSceneObject();
        shadows.AddComponent<DepthCameraHelper>().SetFollowObj(&role);
        shadows.GetComponent<Camera>()->SetCullingMask(0);
        game.Step(1, 0.06f);
        whileOn = RenderStats::Get().gpuObjects;

        for (Component* component : switched)
            component->SetEnabled(false);
        for (Object* object : std::initializer_list<Object*>{&water, &polish, &shadows})
            DestroyNow(*object);
        game.Step();
    };
    for (int i = 0; i < 3; ++i)
        switchOnAndOff();
    const int gpuObjects = RenderStats::Get().gpuObjects;
    const auto objects = static_cast<double>(ObjectTable::Get().GetCount());
    for (int i = 0; i < 1000; ++i)
        switchOnAndOff();

    bench::ReportAtLeast("GPU objects that one switching makes and frees", whileOn - gpuObjects, 8);
    bench::ReportAtMost("GPU objects gained by 1,000 switchings", RenderStats::Get().gpuObjects - gpuObjects, 0);
    bench::ReportAtMost("engine objects gained by 1,000 switchings", ObjectTable::Get().GetCount() - objects, 0);
}

} // namespace vantor
