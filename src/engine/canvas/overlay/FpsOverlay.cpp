/*
 * Counts frames and real time in OnOverlay, turns them into a text twice a second and draws the
 * latest text every frame. GetOrAdd keeps a single instance on an object of its own.
 */
#include "engine/canvas/overlay/FpsOverlay.h"

#include "engine/canvas/overlay/Overlay.h"
#include "engine/world/SceneObject.h"
#include "engine/world/Screen.h"
#include "engine/world/Time.h"

#include <fmt/core.h>

namespace vantor::engine {
namespace {

constexpr float kSamplePeriod = 0.5f;
constexpr Color kReadoutColor{0.3f, 1, 0.3f, 1};

constinit Ref<FpsOverlay> sInstance;

} // namespace

FpsOverlay& FpsOverlay::GetOrAdd() {
    if (!sInstance) {
        SceneObject& object = SceneObject::Create("FPS Overlay");
        object.KeepAcrossScenes();
        sInstance = object.AddComponent<FpsOverlay>();
    }
    return *sInstance;
}

void FpsOverlay::OnOverlay() {
    ++mFrames;
    // Unscaled time, so that slowing or pausing the game does not change the readout.
    mSeconds += Time::GetUnscaledDeltaTime();
    mLongestFrame = std::max(mLongestFrame, Time::GetUnscaledDeltaTime());
    // The rate is an average over the sample: 30 frames in 0.5 seconds read as 60.
    if (mSeconds >= kSamplePeriod) {
        mReadout =
            fmt::format("FPS {:.0f}  max {:.0f} ms", static_cast<float>(mFrames) / mSeconds, mLongestFrame * 1000);
        mFrames = 0;
        mSeconds = mLongestFrame = 0;
    }
    // The area reaches from the bottom left to Offset short of the top right, and the alignment
    // (1, 1) pushes the text into that corner.
    const Vec2 corner = Vec2(Screen::GetWidth(), Screen::GetHeight()) - Offset;
    Overlay::Label(Rect::FromMinMax({}, corner), mReadout, kReadoutColor, {1, 1});
}

} // namespace vantor::engine
