#pragma once

#include <cstddef>
#include <cstdint>

/// The interface's counted figures. Each measurement makes its own engine.
namespace vantor::test {

/// 200 combat numbers, shown together.
struct CombatFigures {
    std::int64_t glyphs = 0;
    std::int64_t draws = 0;
    /// In 30 frames of them.
    std::size_t allocations = 0;
};
CombatFigures MeasureCombatNumbers();

/// Layout runs in two seconds of 100 texts whose emoji are animated.
std::size_t MeasureEmojiAnimationLayoutRuns();

} // namespace vantor::test
