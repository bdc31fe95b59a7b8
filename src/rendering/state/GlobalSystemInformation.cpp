/*
 * Adds up frame time in a wrapping clock and gives it to all shaders, along with the keyword that
 * announces it.
 */
#include "rendering/state/GlobalSystemInformation.h"

#include "engine/render/ShaderGlobals.h"
#include "engine/world/SceneObject.h"
#include "engine/world/Time.h"
#include "rendering/state/ShaderIds.h"

namespace vantor {

using namespace engine;

Ref<GlobalSystemInformation> GlobalSystemInformation::sInstance;

GlobalSystemInformation& GlobalSystemInformation::GetInstacne() {
    if (!sInstance) {
        SceneObject& object = SceneObject::Create("GlobalSystemInformation");
        object.KeepAcrossScenes();
        // Adding the component enables it, and OnEnable sets sInstance, which the return relies
        // on.
        object.AddComponent<GlobalSystemInformation>();
    }
    return *sInstance;
}

void GlobalSystemInformation::OnUpdate() {
    constexpr float kPeriod = 90;
    mTime += Time::GetDeltaTime();
    // Subtracting keeps the remainder: 90.02 becomes 0.02, not 0.
    if (mTime > kPeriod)
        mTime -= kPeriod;
    // Repeated at each update, so the keyword returns if another instance switched it off when
    // disabled.
    ShaderGlobals::Get().keywords.Enable(ShaderIds::Get().outsizeTime);
    ShaderGlobals::Get().properties.SetFloat(ShaderIds::Get().engineTime, mTime);
}

void GlobalSystemInformation::OnDisable() {
    ShaderGlobals::Get().keywords.Disable(ShaderIds::Get().outsizeTime);
}

} // namespace vantor
