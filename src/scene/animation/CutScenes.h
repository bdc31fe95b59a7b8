#pragma once

// What the cut-scene players and the facade share.

#include "engine/animation/TimelineDirector.h"

namespace vantor {

/// Whether the director is playing and has come to the end of its timeline.
bool IsAtEnd(const engine::TimelineDirector& director);

/// Binds a character to the director's tracks of that name. One without an animator is logged and not bound.
void AttachCharacter(engine::TimelineDirector& director, std::string_view trackName,
                     const engine::Transform& character);

} // namespace vantor
