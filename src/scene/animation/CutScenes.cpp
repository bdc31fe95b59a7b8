/*
 * Gives the cut-scene players one shared test for a finished timeline and one way to bind a
 * character.
 */
#include "scene/animation/CutScenes.h"

#include "base/Log.h"
#include "engine/animation/Animator.h"
#include "engine/world/SceneObject.h"

namespace vantor {

bool IsAtEnd(const engine::TimelineDirector& director) {
    constexpr double kTolerance = 0.0001;
    // Rounding may keep the two times apart: 4.99995 of 5 counts as the end, 4.99 does not.
    return director.IsPlaying() && std::abs(director.GetTime() - director.GetDuration()) < kTolerance;
}

void AttachCharacter(engine::TimelineDirector& director, std::string_view trackName,
                     const engine::Transform& character) {
    Log::Info("=====================> tran : {}", character.GetName());
    if (character.GetComponent<engine::Animator>())
        director.Bind(trackName, &character.GetSceneObject());
}

} // namespace vantor
