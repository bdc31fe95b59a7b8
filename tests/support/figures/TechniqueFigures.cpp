/*
 * Measures whether rendering techniques reach a steady state: whether command buffers are recorded
 * again, whether switching techniques on and off leaves objects behind, and what drawing a grass
 * field allocates. Each function builds its scene in its own TestEngine, runs it once or more to
 * warm it up, and then compares counters before and after the frames in question. The switching
 * figures depend on counting at the same point of the cycle, when everything has been switched off
 * and one more frame has run.
 */
#include "support/figures/TechniqueFigures.h"

#include "engine/render/CommandBuffer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RenderTexture.h"
#include "engine/world/ObjectTable.h"
#include "rendering/effects/BlurEffect.h"
#include "rendering/effects/ExponentialHeightFogCtrl.h"
#include "rendering/effects/MokriGlobalFog.h"
#include "rendering/effects/MotionBlur.h"
#include "rendering/grass/SkarnGrassCollider.h"
#include "rendering/grass/SkarnGrasses.h"
#include "rendering/lighting/DepthCameraHelper.h"
#include "rendering/lighting/GlobalGIConfig.h"
#include "rendering/quality/SceneCameraPixelCtrl.h"
#include "rendering/reflection/OrvikWaterFunction.h"
#include "rendering/reflection/Reflection.h"
#include "rendering/reflection/ReflectionFx.h"
#include "rendering/weather/Weather.h"
#include "support/GrassField.h"
#include "support/SampleShaders.h"
#include "support/TechniqueTest.h"
#include "support/figures/Allocations.h"

namespace vantor::test {

using namespace engine;
using Scene = TechniqueTest;

int MeasureCommandBuffersRecordedAgain() {
    TestEngine game;
    Camera& camera = Scene::AddCamera();
    camera.GetSceneObject().AddComponent<GlobalGIConfig>();
    camera.GetSceneObject().AddComponent<Weather>().SnowEnable = true;
    // Adds up the revisions of the camera's buffers at the two events, so one buffer recorded once
    // more raises the sum by as much as its revision rises. Buffers at other events are not looked
    // at.
    const auto sumRevisions = [&] {
        int sum = 0;
        for (const CameraEvent event : {CameraEvent::BeforeForwardOpaque, CameraEvent::AfterImageEffects})
            for (const Ref<CommandBuffer>& buffer : camera.GetCommandBuffers(event))
                sum += buffer->GetRevision();
        return sum;
    };
    // The first frame lets the techniques make and record their buffers, so that only later
    // recordings are counted.
    game.Step();
    const int before = sumRevisions();
    game.Step(1000);
    return sumRevisions() - before;
}

SwitchingFigures MeasureSwitchingTechniques(int switchings) {
    TestEngine game(DisplayMode::Offscreen, 32, 24);
    // The shaders are loaded before the components are added, because Shader::Find below looks
    // some of them up by name.
    LoadShaderList(game, "shader/ta.ab", {"ripple_step", "ripple_bump", "blur", "motion_blur", "global_fog"});
    LoadShaderList(game, "shader/extra.ab", {"shadow_depth"});
    LoadDrawRectMaterial(game);

    Camera& camera = Scene::AddCamera({0, 3, -5});
    Camera& uiCamera = Scene::AddCamera();
    uiCamera.SetDepth(1);
    // With an empty mask this camera draws no scene objects. It is there as the second camera that
    // SetPixel asks for.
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
    // These stay on their objects throughout and are only enabled and disabled. The water, the
    // polish and the shadow camera are instead made anew and destroyed in each round.
    const std::vector<Component*> switched = {&weather,
                                              &fog,
                                              &trails,
                                              &scale,
                                              &mirror,
                                              &eye.AddComponent<BlurEffect>(),
                                              &eye.AddComponent<GlobalGIConfig>(),
                                              &eye.AddComponent<ExponentialHeightFogCtrl>()};

    // Overwritten in every round, so the figure at the end is that of the last one.
    std::int64_t whileOn = 0;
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
        // A frame has to run with everything on before the count is read, since techniques may
        // make their GPU objects only when they draw.
        game.Step(1, 0.06f);
        whileOn = RenderStats::Get().gpuObjects;

        for (Component* component : switched)
            component->SetEnabled(false);
        // Of the lake and the floor only the added component goes, so both objects serve the next
        // round, while the shadow camera goes as a whole. The list's type is spelled out because
        // the three pointers have different types.
        for (Object* object : std::initializer_list<Object*>{&water, &polish, &shadows})
            DestroyNow(*object);
        // A frame with everything off, so that releases left for the next frame are done before
        // anything is counted.
        game.Step();
    };
    // Three rounds in advance, so that what is made once and then kept is already in the starting
    // counts and does not look like a leak.
    for (int i = 0; i < 3; ++i)
        switchOnAndOff();
    const std::int64_t gpuObjects = RenderStats::Get().gpuObjects;
    const auto objects = static_cast<std::int64_t>(ObjectTable::Get().GetCount());
    for (int i = 0; i < switchings; ++i)
        switchOnAndOff();
    // Both gains are totals over all the switchings, so one object left behind per round shows as
    // a gain of `switchings`, and 0 means that as many went as came. With no switchings, the count
    // while on is that of the last warm-up round.
    return {.gpuObjectsWhileOn = whileOn - gpuObjects,
            .gpuObjectsGained = RenderStats::Get().gpuObjects - gpuObjects,
            .engineObjectsGained = static_cast<std::int64_t>(ObjectTable::Get().GetCount()) - objects};
}

GrassFigures MeasureGrassDrawPath() {
    TestEngine game(DisplayMode::Offscreen, 64, 36);
    Transform& eye = Scene::AddCamera(kUp * 8.0f).GetTransform();
    auto& field = SceneObject::Create("field").AddComponent<skarn_grass::SkarnGrasses>();
    field.GrassTemplate = Scene::AddShaded(Primitive::Quad, "grass", kWhite).GetComponent<MeshRenderer>();
    field.Data = Create<skarn_grass::SkarnGrassesData>();
    SowGrass(field.Data->Tree, 200'000, 256);
    for (int i = 0; i < 20; ++i)
        SceneObject::Create("role").AddComponent<skarn_grass::SkarnGrassCollider>();

    // Eight frames, at yaws from 0 to 315 in steps of 45, so the view sweeps the whole field and
    // the set of visible blades changes from frame to frame.
    const auto turnRound = [&] {
        for (float yaw = 0; yaw < 360; yaw += 45) {
            eye.SetEulerAngles({20, yaw, 0});
            game.Step();
        }
    };
    const std::int64_t before = RenderStats::Get().instances;
    turnRound();
    // The first turn gives the drawn instances, summed over its eight frames, and also warms the
    // path up. The second turn repeats the same views, so its allocations are those that recur
    // even when the views are not new.
    GrassFigures figures{.bladesDrawn = RenderStats::Get().instances - before};
    figures.allocations = AllocationsOf(turnRound);
    return figures;
}

} // namespace vantor::test
