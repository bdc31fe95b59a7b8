#pragma once

#include "rendering/lighting/SkarnSH9.h"
#include "rendering/state/CmdBehaviour.h"

namespace vantor {

/// The ambient light and the tint of the roles that one camera shows. A change takes effect at the next enabling or
/// SetCamera.
class GlobalGIConfig final : public CmdBehaviour {
public:
    Color RoleColor = kWhite;
    SkarnSH9 Sh;

    Vec4 SHAr() const { return Sh.GetCoefficient(0); }
    Vec4 SHAg() const { return Sh.GetCoefficient(1); }
    Vec4 SHAb() const { return Sh.GetCoefficient(2); }
    Vec4 SHBr() const { return Sh.GetCoefficient(3); }
    Vec4 SHBg() const { return Sh.GetCoefficient(4); }
    Vec4 SHBb() const { return Sh.GetCoefficient(5); }
    Vec4 SHC() const { return Sh.GetCoefficient(6); }

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void FixDataEnable(ShaderCmd& cmd) override;
    void FixDataDisable(ShaderCmd& cmdEnd) override;
    void OnEnabled() override {}
    void OnDisabled() override {}
    bool IsDirty() override { return false; }
};

} // namespace vantor
