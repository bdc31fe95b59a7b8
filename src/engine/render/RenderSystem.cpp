/*
 * Runs the rendering side of the engine's loop. Start installs a device, each frame then goes
 * through BeginFrame, RenderCameras and EndFrame, and Stop puts the shared render state back to
 * its defaults. BeginFrame decides whether the frame is drawn and leaves the answer in DrawState;
 * the two later steps ask Graphics::IsFrameDrawn before they render or present.
 */
#include "engine/render/RenderSystem.h"

#include "base/Permanent.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/DrawState.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcess.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Skybox.h"
#include "engine/render/device/GlDevice.h"
#include "engine/world/Guarded.h"
#include "engine/world/StoredTypes.h"
#include "engine/world/Time.h"

namespace vantor::engine {
namespace {

/// In drawn frames.
constexpr int kTemporaryLifetime = 8;

DisplayMode gDisplay = DisplayMode::None;
int gLastDrawnFrame = 0;
int gFramesSinceDrawn = 0;

void ReturnToScreen() {
    DrawState::Get().SetView({});
    Graphics::SetPixelView();
}

} // namespace

// The device goes in before the view is reset. With DisplayMode::None no GlDevice is made, but the
// view is reset all the same.
void RenderSystem::Start(DisplayMode display) {
    gDisplay = display;
    if (display != DisplayMode::None)
        Device::Install(std::make_unique<GlDevice>(display == DisplayMode::Window));
    ReturnToScreen();
}

DisplayMode RenderSystem::GetDisplay() {
    return gDisplay;
}

void RenderSystem::Stop() {
    Device::Install(nullptr);
    gDisplay = DisplayMode::None;
    DrawQueue::Get().Clear();
    DrawState::Get().ScreenOpen = true;
    // These globals outlive a run, so they are reset by hand; otherwise the next Start would
    // inherit this run's textures, keywords and settings.
    ShaderGlobals::Get() = {};
    RenderSettings::Get() = {};
    QualitySettings::Get() = {};
    Graphics::InvertCulling = false;
    Graphics::RenderFrameInterval = 1;
}

void RenderSystem::AddStoredTypes(StoredTypes& types) {
    types.Add<Camera, Light, LodGroup, MeshFilter, MeshRenderer, SkinnedMeshRenderer, Skybox>();
    types.Add<Cubemap, Material, Texture2D>();
    types.Add<PostProcessLayer, PostProcessProfile, PostProcessResources, PostProcessVolume>();
}

void RenderSystem::ListAssetsInUse(FieldVisitor& visitor) {
    RenderSettings& settings = RenderSettings::Get();
    visitor("skyMaterial", settings.skyMaterial);
    visitor("customReflection", settings.customReflection);
    for (Lightmap& lightmap : settings.lightmaps) {
        visitor("color", lightmap.color);
        visitor("shadowMask", lightmap.shadowMask);
    }
    for (PropertyBlock::Entry entry : ShaderGlobals::Get().properties.GetEntries())
        visitor(PropertyName(entry.id), entry.texture);
}

void RenderSystem::BeginFrame() {
    Device::Get().PumpEvents();
    // With an interval of 3 the count reaches 3 on every third frame, and the two between go
    // undrawn. An interval of 1 or less draws each frame. Because of the >=, a lowered interval
    // takes effect at once.
    const bool drawn = ++gFramesSinceDrawn >= Graphics::RenderFrameInterval;
    if (drawn)
        gFramesSinceDrawn = 0;
    DrawState::Get().ScreenOpen = drawn;
}

void RenderSystem::RenderCameras() {
    if (!Graphics::IsFrameDrawn())
        return;
    // Rendering walks this sorted copy, so cameras may come and go meanwhile without upsetting the
    // loop; hence the tests for null and IsRunning below. The vector keeps its capacity between
    // frames.
    static auto& cameras = MakePermanent<std::vector<Ref<Camera>>>();
    cameras.clear();
    for (const Ref<Camera>& camera : Camera::GetAll()) {
        const auto isShallower = [](float depth, Ref<Camera> other) { return depth < other->GetDepth(); };
        // upper_bound inserts behind equals, so cameras of one depth keep their order in GetAll:
        // depths 0, -1, 0 render as -1, the first 0, the second 0.
        cameras.insert(std::upper_bound(cameras.begin(), cameras.end(), camera->GetDepth(), isShallower), camera);
    }

    ReturnToScreen();
    Graphics::Clear(kBlack);
    for (const Ref<Camera>& reference : cameras)
        if (Camera* camera = reference.Get(); camera && camera->IsRunning())
            Guarded(*camera, [&] { camera->Render(); });
    // Set only after the cameras are done, so until then Renderer::IsVisible still measures
    // against the previous drawn frame.
    gLastDrawnFrame = Time::GetFrameCount();
}

void RenderSystem::EndFrame() {
    // Comes before the test, or the draws queued in undrawn frames would pile up until the next
    // drawn one.
    DrawQueue::Get().Clear();
    if (!Graphics::IsFrameDrawn())
        return;
    Device::Get().Present();
    // The lifetime is in drawn frames but the trim compares frame numbers, so an interval of 2
    // gives 16. The clamp treats 0 and less as 1 and caps the product at 8000.
    RenderTexture::TrimTemporaries(kTemporaryLifetime * Clamp(Graphics::RenderFrameInterval, 1, 1000));
}

int RenderSystem::GetLastDrawnFrame() {
    return gLastDrawnFrame;
}

} // namespace vantor::engine
