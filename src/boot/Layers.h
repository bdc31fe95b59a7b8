#pragma once

namespace vantor {

/// Hands every layer's stored types to the engine and its exports to the script host, and provides the scene
/// "default". Call it once the engine is up, before the first scene is loaded.
void ConnectLayers();

} // namespace vantor
