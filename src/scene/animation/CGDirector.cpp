#include "scene/animation/CGDirector.h"

#include "base/Log.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/SceneObject.h"
#include "scene/animation/CutScenes.h"

namespace vantor {

void CGDirector::ListFields(engine::FieldVisitor& fields) {
    fields("current", mCurrent);
    fields("next", mNext);
}

void CGDirector::OnUpdate() {
    if (!mCurrent || !mNext || !IsAtEnd(*mCurrent))
        return;
    mIsCurrStop = true;
    mCurrent->Stop();
    mCurrent->GetSceneObject().SetActive(false);
    if (engine::TimelineDirector* next = mNext.Get()) {
        next->GetSceneObject().SetActive(true);
        next->Play();
    }
}

void CGDirector::PlayFirstStage() {
    if (!mCurrent)
        return;
    mCurrent->SetTime(0);
    mCurrent->Play();
}

void CGDirector::PlayCG() {
    Log::Info("=================> Play CG 1");
    if (!mIsCurrStop) {
        Log::Info("=================> Play CG 2");
        PlayFirstStage();
    } else if (mNext) {
        mNext->Play();
    }
}

void CGDirector::ReplayCG() {
    // The hand-over deactivated the first stage, which could not run like that.
    if (std::exchange(mIsCurrStop, false) && mCurrent)
        mCurrent->GetSceneObject().SetActive(true);
    PlayFirstStage();
    if (mNext)
        mNext->Stop();
}

void CGDirector::StopCG() {
    mIsCurrStop = false;
    // Before the stop, so that a director that plays when it is enabled does not start again.
    if (mCurrent)
        mCurrent->GetSceneObject().SetActive(true);
    for (engine::TimelineDirector* director : {mCurrent.Get(), mNext.Get()})
        if (director) {
            director->Stop();
            director->SetTime(0);
        }
}

} // namespace vantor
