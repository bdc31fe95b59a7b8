#pragma once

namespace vantor {

/// Numbers for effects and cache busting, never for secrets. An empty range gives `low`.
int RandomInt(int low, int highExclusive);
float RandomFloat(float low, float high);

} // namespace vantor
