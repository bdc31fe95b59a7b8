/*
 * Carries out one render of a camera, from culling to the last command buffers. Run drives the
 * steps, and the object holds what they share: the target, the temporary image for effects and the
 * depth copy. Listeners may render other cameras in the middle of this, so the visible renderers
 * lie on a shared stack of which each render owns the top part, and the destructor restores the
 * stack and the outer view. Listeners may also destroy the camera, hence the repeated IsAlive
 * checks. With image effects the scene goes to the temporary image first and reaches the real
 * target through them.
 */
#include "engine/render/CameraRender.h"

#include "base/Assert.h"
#include "base/Permanent.h"
#include "engine/render/BuiltIn.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/DrawSource.h"
#include "engine/render/Graphics.h"
#include "engine/render/LodGroup.h"
#include "engine/render/RenderListeners.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Skybox.h"
#include "engine/render/device/Device.h"
#include "engine/world/Guarded.h"
#include "engine/world/Time.h"

#include <glm/matrix.hpp>

namespace vantor::engine {
namespace {

// An inner render adds its renderers above those of the outer one and removes them when it ends.
std::vector<Ref<Renderer>>& GetVisibleStack() {
    static auto& stack = MakePermanent<std::vector<Ref<Renderer>>>();
    return stack;
}

// The first lookup spares objects without such a listener the walk over all their components.
// Components that are not running are passed over.
template <class Listener, class Function>
void ForEachRunning(const SceneObject& object, Function&& function) {
    if (!object.GetComponent<Listener>())
        return;
    object.ForEachComponent<Component>([&](Component& component) {
        if (component.IsRunning() && Is<Listener>(component))
            Guarded(component, [&] { function(*Cast<Listener>(&component)); });
    });
}

int CountImageEffects(const Camera& camera) {
    int count = 0;
    ForEachRunning<ImageEffect>(camera.GetSceneObject(), [&](ImageEffect&) { ++count; });
    return count;
}

// Null stands for the screen.
GpuTexture* GpuTargetOf(Ref<RenderTexture> target) {
    return target ? &target->GetGpuTexture() : nullptr;
}

} // namespace

// Remembers the view and the height of the stack before anything changes; the destructor goes back
// to both.
CameraRender::CameraRender(Camera& camera, Shader* replacement, std::string_view tag)
    : mCamera(camera), mReplacement(replacement), mTag(tag), mOuterView(DrawState::Get().GetView()),
      mFirstVisible(GetVisibleStack().size()) {}

// Runs on early returns and exceptions too. The stack is cut back and not cleared, because the
// entries below belong to an outer render, which also needs its own view back to go on drawing.
CameraRender::~CameraRender() {
    RenderTexture::ReleaseTemporary(mImage.Get());
    RenderTexture::ReleaseTemporary(mDepth.Get());
    GetVisibleStack().resize(mFirstVisible);
    DrawState::Get().SetView(mOuterView);
}

void CameraRender::Run() {
    ++RenderStats::Get().cameraRenders;
    const SceneObject& object = mCamera.GetSceneObject();
    Cull();
    NotifyRenderers();
    if (!mCamera.IsAlive())
        return;
    ForEachRunning<CameraListener>(object, [&](CameraListener& listener) { listener.OnPreRender(mCamera); });
    // The last early return. Once the first command buffers have run, the last ones must run as
    // well.
    if (!mCamera.IsAlive())
        return;

    BeginTarget(CountImageEffects(mCamera) > 0);
    Execute(CameraEvent::BeforeForwardOpaque);
    DrawScene();
    ForEachRunning<CameraListener>(object, [&](CameraListener& listener) { listener.OnPostRender(mCamera); });
    if (mImage && mCamera.IsAlive())
        ApplyImageEffects();
    // Even if a listener has destroyed the camera, since these buffers undo what the first ones did.
    if (mCamera.IsAlive())
        Activate(mTarget.Get());
    Execute(CameraEvent::AfterImageEffects);
}

void CameraRender::Cull() {
    const Frustum frustum = mCamera.GetFrustum();
    const Mat4 cameraToWorld = glm::inverse(mCamera.GetWorldToCamera());
    // The columns of the inverse are the camera's axes and position in the world. The view looks
    // down -z, so the third column is negated.
    const Vec3 eye = cameraToWorld[3], ahead = -cameraToWorld[2];
    const auto distanceTo = [&](const Bounds& box) {
        // The distance from the eye to the nearest point of the box, and 0 inside it. A box
        // centred 10 units away along one axis with an extent of 2 is 8 away.
        if (mCamera.IsLayerCullSpherical())
            return glm::length(glm::max(glm::abs(box.center - eye) - box.extents, 0.0f));
        // The depth of the box's nearest corner. Looking along z, a box centred 50 ahead with an
        // extent of 5 counts as 45, so a limit of 40 hides it and one of 48 does not.
        return glm::dot(box.center - eye, ahead) - glm::dot(box.extents, glm::abs(ahead));
    };

    Renderer::GetAll().ForEach([&](Renderer& renderer) {
        const int layer = renderer.GetSceneObject().GetLayer();
        if (!mCamera.ShowsLayer(layer) || renderer.mShadowCasting == ShadowCastingMode::ShadowsOnly)
            return;
        const Bounds box = renderer.GetBounds();
        const float limit = mCamera.GetLayerCullDistances()[layer];
        if (!frustum.Intersects(box) || (limit > 0 && distanceTo(box) > limit))
            return;
        // Bit n of mLodLevels means that the renderer belongs to level n. With the value 5 (binary
        // 101) it shows at levels 0 and 2 but not at 1. A negative level hides the whole group;
        // without a running group the renderer is always kept.
        if (LodGroup* group = renderer.mLodGroup.Get(); group && group->IsRunning())
            if (const int level = group->SelectLevel(mCamera); level < 0 || !(renderer.mLodLevels >> level & 1))
                return;
        renderer.mSeenFrame = Time::GetFrameCount();
        GetVisibleStack().emplace_back(renderer);
    });
}

// Goes by index, since a listener that renders another camera makes the shared vector grow and can
// move its elements. A renderer destroyed by an earlier listener leaves an empty reference, which
// is passed over.
void CameraRender::NotifyRenderers() {
    const std::vector<Ref<Renderer>>& visible = GetVisibleStack();
    for (std::size_t i = mFirstVisible; i < visible.size() && mCamera.IsAlive(); ++i)
        if (const Renderer* renderer = visible[i].Get())
            ForEachRunning<RendererListener>(renderer->GetSceneObject(),
                                             [&](RendererListener& listener) { listener.OnWillRender(mCamera); });
}

// Reads the matrices from the camera anew and passes on mDepth, which is empty until CaptureDepth
// has run.
void CameraRender::Activate(RenderTexture* target) const {
    DrawState::Get().SetView({target,
                              mCamera.GetWorldToCamera(),
                              mCamera.GetProjection(),
                              {mCamera.GetNearClipPlane(), mCamera.GetFarClipPlane()},
                              mCamera.IsOrthographic(),
                              mDepth});
}

void CameraRender::BeginTarget(bool hasEffects) {
    mTarget = mCamera.GetTargetTexture();
    const ClearFlags flags = mCamera.GetClearFlags();
    const bool keepsColor = flags == ClearFlags::Depth || flags == ClearFlags::Nothing;
    // Falls to Rgba8 when the colour is kept from the screen, or when it is cleared and HDR is not
    // allowed. The 24 depth bits are for the scene, which is drawn into this image.
    if (hasEffects) {
        // What lies below is copied in first, which the device can only do between like formats.
        const TextureFormat format = keepsColor && mTarget                   ? mTarget->GetFormat()
                                     : !keepsColor && mCamera.IsHdrAllowed() ? kDefaultHdrFormat
                                                                             : TextureFormat::Rgba8;
        mImage = RenderTexture::GetTemporary(mCamera.GetPixelWidth(), mCamera.GetPixelHeight(), 24, format);
        if (keepsColor)
            Device::Get().CopyColor(GpuTargetOf(mTarget), mImage->GetGpuTexture());
    }
    Activate(hasEffects ? mImage.Get() : mTarget.Get());
    DrawState::Get().ReadEnvironment();
    // A temporary image needs its depth cleared even under ClearFlags::Nothing. Passing nullopt
    // spares the colour that was just copied in.
    if (flags != ClearFlags::Nothing || hasEffects)
        Graphics::Clear(keepsColor ? std::nullopt : std::optional(mCamera.GetBackgroundColor()));
}

void CameraRender::DrawScene() {
    // No listener is called from here on, so one list serves all renders.
    static auto& draws = MakePermanent<DrawList>();
    static EntryFlag drawing;
    const NotReentered entry(drawing);
    const NoScriptsHere noScripts;
    draws.Begin(mCamera);
    // Renderers were gathered before the listeners ran, so some may have been destroyed or stopped
    // since. The subspan leaves out those of outer renders.
    for (const Ref<Renderer>& renderer : std::span(GetVisibleStack()).subspan(mFirstVisible))
        if (renderer && renderer->IsRunning())
            renderer->CollectDraws(mCamera, draws);
    DrawQueue::Get().Collect(mCamera, draws);
    DrawSource::GetAll().ForEach(
        [&](DrawSource& source) { Guarded(mCamera, [&] { source.CollectDraws(mCamera, draws); }); });
    draws.Sort();

    const auto draw = [&](const DrawItem& item) {
        DrawState::Get().Draw(item, DrawState::Mode::Normal, mReplacement.Get(), mTag);
    };
    // The sky fills only what the opaque draws left empty, unless there is no depth buffer to tell.
    const bool hasDepth = !Graphics::GetTarget() || Graphics::GetTarget()->HasDepthBuffer();
    // Without depth testing a later sky would paint over the opaque draws, so it goes first.
    if (!hasDepth)
        DrawSky();
    draws.ForEach(false, draw);
    // After the opaque draws and before the transparent ones, so that the latter can read the
    // finished depth.
    if (hasDepth && mCamera.HasDepthTexture())
        CaptureDepth();
    if (hasDepth)
        DrawSky();
    draws.ForEach(true, draw);
}

void CameraRender::DrawSky() {
    if (mCamera.GetClearFlags() != ClearFlags::Sky)
        return;
    const Skybox* own = mCamera.GetComponent<Skybox>();
    // A skybox that is disabled or has no material falls back to the one in the render settings.
    // If that is missing too, the background colour remains.
    Material* material = own && own->IsEnabled() ? own->GetMaterial() : nullptr;
    if (material || (material = RenderSettings::Get().skyMaterial.Get()))
        DrawState::Get().Draw({&BuiltIn::GetMesh(Primitive::Cube), material}, DrawState::Mode::Sky);
}

// Draws read the copy while the target's own depth buffer stays in use for testing. The view is
// set again because the one in force was made before mDepth existed.
void CameraRender::CaptureDepth() {
    RenderTexture* target = Graphics::GetTarget();
    mDepth = RenderTexture::GetTemporary(mCamera.GetPixelWidth(), mCamera.GetPixelHeight(), 24, TextureFormat::Depth);
    Device::Get().CopyDepth(GpuTargetOf(target), mDepth->GetGpuTexture());
    Activate(target);
}

// Passes the image from effect to effect, each writing to a new temporary and the last to the real
// target. With three effects it goes from the image to A, from A to B, and from B to the target,
// which leaves mImage empty.
void CameraRender::ApplyImageEffects() {
    int remaining = CountImageEffects(mCamera);
    ForEachRunning<ImageEffect>(mCamera.GetSceneObject(), [&](ImageEffect& effect) {
        // The image is already empty if more effects run than were counted.
        if (!mImage || !mCamera.IsAlive())
            return;
        RenderTexture& source = *mImage;
        // No depth buffer is asked for, unlike for the image the scene was drawn into.
        RenderTexture* next =
            --remaining > 0 ? &RenderTexture::GetTemporary(source.GetWidth(), source.GetHeight(), 0, source.GetFormat())
                            : nullptr;
        RenderTexture* destination = next ? next : mTarget.Get();
        Activate(destination);
        try {
            effect.OnRenderImage(source, destination);
        } catch (const std::exception&) {
            // The unfinished result is dropped and mImage left alone, so the next effect, or the
            // blit below, starts from the last good image.
            RenderTexture::ReleaseTemporary(next);
            throw;
        }
        // Moved on before the source is released, so that the destructor does not release it a
        // second time.
        mImage = next;
        RenderTexture::ReleaseTemporary(&source);
    });
    // An effect that was counted on has failed or stopped running.
    if (mImage)
        Graphics::Blit(mImage.Get(), mTarget.Get());
}

// References to buffers that are gone stay in the list until the next AddCommandBuffer for that
// event, so they are passed over here.
void CameraRender::Execute(CameraEvent event) const {
    for (const Ref<CommandBuffer>& buffer : mCamera.GetCommandBuffers(event))
        if (buffer)
            buffer->Execute();
}

} // namespace vantor::engine
