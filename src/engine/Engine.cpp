/*
 * Brings the process-wide systems up in the constructor, steps them through one frame at a time in
 * RunFrame, and takes them down in the destructor. Run is the loop around RunFrame: it measures
 * how long the last frame took, or takes a given step, and passes that on as game time. Engine has
 * no data members, so what one frame leaves for the next lives in the systems themselves.
 */
#include "engine/Engine.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/LookAtConstraint.h"
#include "engine/animation/SpringBone.h"
#include "engine/animation/TimelineDirector.h"
#include "engine/assets/AssetLoader.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/Input.h"
#include "engine/java/Java.h"
#include "engine/navigation/NavMesh.h"
#include "engine/particles/CanvasParticles.h"
#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsRaycaster.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenRunner.h"
#include "engine/video/VideoDisplay.h"
#include "engine/video/VideoPlayer.h"
#include "engine/voice/LocalVoiceEngine.h"
#include "engine/web/WebThread.h"
#include "engine/world/Application.h"
#include "engine/world/Scenes.h"
#include "engine/world/Scheduler.h"
#include "engine/world/Screen.h"
#include "engine/world/StoredTypes.h"
#include "engine/world/Time.h"
#include "engine/world/Transform.h"
#include "engine/world/World.h"

#include <chrono>
#include <thread>

namespace vantor::engine {
namespace {

/// A longer stall, such as a spell in the background, counts as this much game time.
constexpr double kLongestFrame = 1.0 / 3;

/// Sleeps out what is left of the frame that began at `frameStart`, and returns when the next one begins.
double AwaitNextFrame(double frameStart) {
    const int rate = Application::TargetFrameRate;
    // Without a target rate the frame is due at once, so the sleep is negative and returns
    // immediately.
    const double due = frameStart + (rate > 0 ? 1.0 / rate : 0);
    const double now = Time::GetRealTime();
    std::this_thread::sleep_for(std::chrono::duration<double>(due - now));
    // Waking late does not shift the schedule: at a rate of 50, a frame begun at 10.00 is followed
    // by one at 10.02, even if the sleep ends at 10.021. If the work itself lasted until 10.03,
    // the next frame begins at 10.03, and the delay is not chased with shorter frames.
    return std::max(due, now);
}

} // namespace

Engine::Engine(const EngineOptions& options) {
    Application::SetFolders(options.dataPath, options.savePath);
    Screen::SetSize(options.width, options.height);
    RenderSystem::Start(options.display);
    if (options.display == DisplayMode::Window)
        Mixer::Get().Start(OpenSystemAudio);
    const Microphone::Opener microphone = options.display == DisplayMode::Window ? OpenSystemMicrophone : nullptr;
    VoiceEngine::SetFactory([microphone] {
        return std::make_unique<LocalVoiceEngine>(Application::GetSavePath() + "/voice_service", microphone);
    });
    Scenes::Get().Assets = std::bind_front(&AssetLoader::LoadForScene, &AssetLoader::Get());
}

Engine::~Engine() {
    // Components hear of the quit before anything is taken down, and the objects go before
    // rendering, sound and navigation stop, so their teardown can still reach those systems.
    World::SendQuit();
    AssetLoader::Get().Stop();
    World::Clear();
    RenderSystem::Stop();
    Mixer::Get().Stop();
    NavMesh::RemoveAllNavMeshData();
    TweenRunner::Get().Clear();
    Input::Reset();
    Java::Reset();
    WebThread::Get().Stop();
}

void Engine::AddStoredTypes(StoredTypes& types) {
    types.Add<Transform>();
    RenderSystem::AddStoredTypes(types);
    types.Add<CanvasParticles, LineRenderer, ParticleRenderer, ParticleSystem, TrailRenderer>();
    types.Add<GestureRecognizer>();
    CanvasSystem::AddStoredTypes(types);
    types.Add<BoxCollider, MeshCollider, PhysicsRaycaster, SphereCollider>();
    types.Add<NavMeshData>();
    types.Add<AudioListener, AudioSource, VideoDisplay, VideoPlayer>();
    types.Add<AnimationClip, Animator, AnimatorController, AnimatorOverrideController, LookAtConstraint, SpringBone,
              SpringBoneCollider, Timeline, TimelineDirector>();
}

void Engine::RunFrame(float seconds) {
    World::BeginFrame(seconds);
    RenderSystem::BeginFrame();
    Java::DeliverMessages();
    Input::BeginFrame();
    AssetLoader::Get().Update();

    World::Run(Phase::Start);
    World::RunFixedSteps();
    World::Run(Phase::Update);

    Scheduler::Get().Update();
    // Tweens come before the animation step, so where both move the same field the animation has
    // the last word, and LateUpdate sees the result.
    TweenRunner::Get().Update();
    AnimationDriver::RunAll();

    World::Run(Phase::LateUpdate);

    CanvasSystem::Update();
    RenderSystem::RenderCameras();
    CanvasSystem::DrawOverlays();
    World::Run(Phase::Overlay);
    RenderSystem::EndFrame();

    World::EndFrame();
}

void Engine::Run(const LoopOptions& options) {
    double frameStart = Time::GetRealTime();
    // No frame has been measured yet, so the first one gets the fixed step as its length.
    double seconds = Time::kFixedStep;
    // An unset frame count is unequal to every number, so the loop then ends only on quitting; a
    // count of 0 runs nothing.
    for (int frame = 0; !Application::IsQuitting() && frame != options.frames; ++frame) {
        RunFrame(options.step.value_or(static_cast<float>(seconds)));
        if (!options.step) {
            const double next = AwaitNextFrame(frameStart);
            // The exchange yields the old start and moves it on in one go. After a frame of 5
            // seconds the next one gets 1/3, while frameStart advances by the full 5, so the rest
            // is dropped and not made up later.
            seconds = std::min(next - std::exchange(frameStart, next), kLongestFrame);
        }
    }
}

} // namespace vantor::engine
