/*
 * Declares the functions that add the engine's classes to the script binding. They all take the
 * same binding::Exports by reference and return nothing, so the forward declaration is enough
 * here, and the files that define them include binding/Exports.h for the full type.
 */
#pragma once

// The Engine.* script classes, one function for each part of the engine.

#include "binding/Forward.h"

namespace vantor {

void ExportWorld(binding::Exports& lua);
void ExportRenderAssets(binding::Exports& lua);
void ExportRenderers(binding::Exports& lua);
void ExportCameras(binding::Exports& lua);
void ExportInput(binding::Exports& lua);
void ExportAssets(binding::Exports& lua);
void ExportTweens(binding::Exports& lua);
void ExportAnimation(binding::Exports& lua);
void ExportAudio(binding::Exports& lua);
void ExportNavigation(binding::Exports& lua);
void ExportPhysics(binding::Exports& lua);
void ExportVideo(binding::Exports& lua);
void ExportCanvas(binding::Exports& lua);
void ExportLayout(binding::Exports& lua);
void ExportControls(binding::Exports& lua);
void ExportWeb(binding::Exports& lua);
void ExportText(binding::Exports& lua);

} // namespace vantor
