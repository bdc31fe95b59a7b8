/*
 * Plays a list of timeline directors one after another. PlayDirector resets the playing entry,
 * starts another and turns updates on; OnUpdate then polls for the end, tells the callback and
 * moves on to the next index until the list runs out. OnStart must run first, since it sets the
 * count that playing checks against. Starting and stopping both raise a request counter, which
 * shows the update whether the callback has taken over.
 */
#include "scene/animation/DirectorHandler.h"

#include "base/CallIfSet.h"
#include "base/Log.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/SceneObject.h"
#include "scene/animation/CutScenes.h"

namespace vantor {

void DirectorInfo::ListFields(engine::FieldVisitor& fields) {
    fields("director", director);
    fields("startTime", startTime);
    fields("isLoop", isLoop);
}

void DirectorHandler::ListFields(engine::FieldVisitor& fields) {
    fields("_mList", mList);
    fields("isPlayOnStart", isPlayOnStart);
}

void DirectorHandler::OnStart() {
    mCount = GetCGCount();
    if (isPlayOnStart)
        PlayDirector(0);
}

void DirectorHandler::OnUpdate() {
    // With no entry playing there is nothing to poll, so updates stay off until PlayDirector wants
    // them again.
    if (!mCurrent)
        return SetPhaseWanted(engine::Phase::Update, false);
    const int index = *mCurrent;
    if (!mDirector || !IsAtEnd(*mDirector) || mList[index].isLoop)
        return;

    // If the callback for entry 1 calls PlayDirector(0), the counter has moved on and entry 2 is
    // not started over it. The callback may also destroy the handler, hence the check that it is
    // alive.
    const unsigned requests = mRequests;
    CallIfSet(mCallback, index);
    if (IsAlive() && mRequests == requests)
        PlayDirector(index + 1);
}

engine::TimelineDirector* DirectorHandler::FindDirector(int index) const {
    engine::TimelineDirector* director = index >= 0 && index < GetCGCount() ? mList[index].director.Get() : nullptr;
    if (!director)
        Log::Warning("The director handler of '{}' has no director {}", GetName(), index);
    return director;
}

void DirectorHandler::PlayDirector(int index) {
    StopDirector();
    engine::TimelineDirector* director = index >= 0 && index < mCount && IsAlive() ? FindDirector(index) : nullptr;
    if (!director)
        return;
    mCurrent = index;
    mDirector = director;
    SetPhaseWanted(engine::Phase::Update, true);
    director->GetSceneObject().SetActive(true);
    director->SetTime(mList[index].startTime);
    director->Play();
    director->Speed = 1;
}

void DirectorHandler::StopDirector() {
    ++mRequests;
    // The index is cleared before the reset, so stopping twice resets the entry once.
    if (const std::optional<int> index = std::exchange(mCurrent, std::nullopt))
        ResetDirectorBy(*index);
}

void DirectorHandler::ResetDirectorBy(int index) {
    engine::TimelineDirector* director = FindDirector(index);
    if (!director)
        return;
    director->Resume();
    director->InitialTime = 0;
    director->SetTime(0);
    director->GetSceneObject().SetActive(false);
}

void DirectorHandler::ResetAllDirector() {
    for (int index = 0; index < GetCGCount() && IsAlive(); ++index)
        ResetDirectorBy(index);
}

void DirectorHandler::SetCurrentSpeed(float scale) {
    if (mDirector)
        mDirector->Speed = scale;
}

void DirectorHandler::AttachToDirector(int index, std::string_view trackName, engine::Transform* transform) {
    if (engine::TimelineDirector* director = transform ? FindDirector(index) : nullptr)
        AttachCharacter(*director, trackName, *transform);
}

void DirectorHandler::AttachToAllDirector(std::string_view trackName, engine::Transform* transform) {
    for (int index = 0; index < mCount; ++index)
        AttachToDirector(index, trackName, transform);
}

} // namespace vantor
