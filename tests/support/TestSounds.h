#pragma once

#include <string>
#include <string_view>

namespace vantor::test {

/// A WAVE file of 8-bit mono sound that stays at half of full level.
std::string MakeWav(float seconds);
/// A WAVE file of 8-bit mono sound at 8000 frames a second, with these samples.
std::string MakeWavOf(std::string_view samples);

} // namespace vantor::test
