#pragma once

#include "base/StringMap.h"
#include "core/Singleton.h"
#include "engine/render/Material.h"

namespace vantor {

class MaterialDesc;
class ShaderRuleDesc;

/// Lends out copies of the listed materials, and keeps those that come back for the next borrower. A copy has the
/// name of its original, and that is how it finds its pool again. The manager owns what is in the pools.
class MaterialManager : public Singleton<MaterialManager> {
public:
    /// Either may be null. Pools that exist already are kept.
    void Start(MaterialDesc* matDesc, ShaderRuleDesc* ruleDesc);

    /// Null, with zeros, for a name that is not listed.
    engine::Material* CreateMaterial(std::string_view name, int& priority, int& slot);
    /// Pools the material if there is a pool of its name, and else destroys it. Ignores null, a packaged material,
    /// and one that is pooled already.
    void FreeMaterial(engine::Material* mat);

    void ApplyRule(engine::Material* mat, const engine::Material* parent);
    void ClearRule(engine::Material* mat);

private:
    engine::Ref<MaterialDesc> mMatDesc;
    engine::Ref<ShaderRuleDesc> mShaderRuleDesc;
    NameMap<std::vector<engine::Ref<engine::Material>>> mMaterialPool;
};

} // namespace vantor
