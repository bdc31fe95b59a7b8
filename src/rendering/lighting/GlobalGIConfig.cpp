/*
 * Writes the roles' tint and ambient vectors when the behaviour is enabled; disabling switches
 * only the keyword off and does not reset those values.
 */
#include "rendering/lighting/GlobalGIConfig.h"

#include "engine/world/FieldVisitor.h"
#include "rendering/state/ShaderIds.h"

namespace vantor {

void GlobalGIConfig::ListFields(engine::FieldVisitor& fields) {
    CmdBehaviour::ListFields(fields);
    fields("roleColor", RoleColor);
    fields("sh", Sh);
}

void GlobalGIConfig::FixDataEnable(ShaderCmd& cmd) {
    // With fewer than seven vectors this switches the keyword off, but the tint below is still
    // written.
    Sh.Commint("_ROLE", engine::PropertyName(ShaderIds::Get().roleShAndLight.id), cmd);
    cmd.SetGlobalColor(ShaderIds::Get().roleColor, RoleColor);
}

void GlobalGIConfig::FixDataDisable(ShaderCmd& cmdEnd) {
    cmdEnd.DisableShaderKeyword(ShaderIds::Get().roleShAndLight);
}

} // namespace vantor
