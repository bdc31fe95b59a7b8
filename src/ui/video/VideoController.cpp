/*
 * Passes script calls on to a MediaPlayerEx on the same object, seen only through the IVideo
 * interface. Most calls go through GetPlayer, which adds and initialises the player if there is
 * none yet, so they work before the object has been created or started. The player's DoStart runs
 * with this component's own start, and a film requested earlier waits until then.
 */
#include "ui/video/VideoController.h"

#include "base/Log.h"
#include "core/io/FileUtils.h"
#include "engine/world/Application.h"
#include "engine/world/SceneObject.h"
#include "resources/assets/AssetPathCache.h"
#include "ui/video/MediaPlayerEx.h"

namespace vantor {

IVideo& VideoController::GetPlayer() {
    if (!mPlayer) {
        auto& player = GetSceneObject().GetOrAddComponent<MediaPlayerEx>();
        // Stored before Init, so that a call to GetPlayer from within Init finds this player
        // instead of setting it up again.
        mPlayer = player;
        player.Init();
    }
    return *engine::Cast<IVideo>(&*mPlayer);
}

void VideoController::OnStart() {
    GetPlayer().DoStart();
}

std::string VideoController::GetMoviePath(std::string_view name, bool useStreaming) {
    const std::string relative = fmt::format("video/{}.mp4", name);
    return useStreaming ? FileUtils::CombinePath(engine::Application::GetPackagedPath(), relative)
                        : AssetPathCache::Instance().GetBundlePath(relative);
}

void VideoController::PlayWithName(std::string_view name, bool loop, bool useStreaming) {
    // The path is built before the activation, so the caller's view of the name is not needed once
    // other code has run.
    std::string path = GetMoviePath(name, useStreaming);
    GetSceneObject().SetActive(true);
    Log::Warning("================> video path : {}", path);
    // Activating an object can run code that destroys it, hence the test before the player is
    // touched.
    if (IsAlive())
        GetPlayer().PlayVideo(std::move(path), loop);
}

bool VideoController::GetVideoPlaying() const {
    // Asks only a player that already exists: a const query does not add one, and without it the
    // answer is false.
    const IVideo* player = engine::Cast<IVideo>(mPlayer.Get());
    return player && player->GetVideoPlaying();
}

void VideoController::Play() {
    GetPlayer().Play();
}

void VideoController::Pause() {
    GetPlayer().Pause();
}

void VideoController::Stop() {
    GetPlayer().Stop();
}

void VideoController::SetPlayEndHandler(std::function<void()> handler) {
    GetPlayer().SetEndHandler(std::move(handler));
}

} // namespace vantor
