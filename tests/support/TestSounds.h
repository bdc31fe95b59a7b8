#pragma once

#include <string>

namespace vantor::test {

/// A WAVE file of 8-bit mono sound that stays at half of full level.
std::string MakeWav(float seconds);

} // namespace vantor::test
