/*
 * Starts a combat number: checks the request, takes a carrier, gives its animator the chosen
 * controller and place, and activates it. At most one carrier is held in advance, and nothing is
 * kept of a number once it runs.
 */
#include "ui/combat/GpuFont2d.h"

#include "base/Error.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/SceneObject.h"
#include "ui/combat/GPUFont.h"

namespace vantor {

void GpuFont2d::Start() {
    // CreateFont calls this too, so a number can be started before OnStart has run.
    if (!mgr)
        mgr = GetComponent<SkarnFontManager>();
}

void GpuFont2d::TakeCarrier() {
    if (!mGpuFont)
        mGpuFont = GPUFont::GetFont();
}

void GpuFont2d::CreateFont(float x, float y, float z, int type, int headerId, int value, int animationType,
                           bool showSign) {
    Start();
    if (!mgr || mgr->GetSceneObject().IsTemplate())
        throw Error("'{}' has no font manager in the scene", GetName());
    if (animationType < 0 || animationType >= static_cast<int>(controllers.size()))
        throw Error("'{}' has no animation type {}", GetName(), animationType);

    // Both checks come first, so a refused call takes no carrier from the pool.
    TakeCarrier();
    GPUFont& carrier = *std::exchange(mGpuFont, nullptr);
    engine::Animator& animator = carrier.GetAnimator();
    animator.SetController(controllers[static_cast<std::size_t>(animationType)].Get());
    // Placed before Active, whose OnEnable starts the run at the carrier's world position.
    animator.GetTransform().SetPosition({x, y, z});
    carrier.Active(type, headerId, value, *mgr, showSign);
}

void GpuFont2d::ListFields(engine::FieldVisitor& fields) {
    fields("mgr", mgr);
    fields("controllers", controllers);
}

} // namespace vantor
