/*
 * Registers the whole facade by handing one Exports object to the export function of each area in
 * turn. A new area needs its header and its call here before scripts can reach it this way.
 */
#include "facade/FacadeExports.h"

#include "facade/AnimationOperations.h"
#include "facade/Behaviours.h"
#include "facade/CameraOperations.h"
#include "facade/EffectOperations.h"
#include "facade/EncodeToTGAExtension.h"
#include "facade/EngineOverrides.h"
#include "facade/Hierarchy.h"
#include "facade/MaterialOperations.h"
#include "facade/MediaOperations.h"
#include "facade/Placement.h"
#include "facade/Tweening.h"
#include "facade/ui/ImageOperations.h"
#include "facade/ui/InputOperations.h"
#include "facade/ui/LayoutOperations.h"
#include "facade/ui/TextOperations.h"

namespace vantor {

void ExportFacadeClasses(binding::Exports& lua) {
    // Several of these calls extend the same class: effects, materials and hierarchy each add
    // methods to Transform, so its script methods are spread over several files.
    ExportEngineOverrides(lua);
    ExportCameraOperations(lua);
    ExportMaterialOperations(lua);
    ExportEffectOperations(lua);
    ExportLayoutOperations(lua);
    ExportInputOperations(lua);
    ExportAnimationOperations(lua);
    ExportMediaOperations(lua);
    ExportTextOperations(lua);
    ExportImageOperations(lua);
    ExportPlacement(lua);
    ExportHierarchy(lua);
    ExportBehaviours(lua);
    ExportTweening(lua);
    ExportTgaEncoding(lua);
}

} // namespace vantor
