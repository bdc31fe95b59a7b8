/*
 * Lends material copies by name and pools them on return. Start opens a pool per listed material,
 * CreateMaterial draws from it or makes a new copy, and FreeMaterial puts the copy back. The
 * pool's key is the material's own name, so a borrower must not rename it.
 */
#include "rendering/materials/MaterialManager.h"

#include "engine/world/Instantiate.h"
#include "resources/descriptors/MaterialDesc.h"
#include "resources/descriptors/ShaderRuleDesc.h"

namespace vantor {

using engine::Material;

void MaterialManager::Start(MaterialDesc* matDesc, ShaderRuleDesc* ruleDesc) {
    mMatDesc = matDesc;
    mShaderRuleDesc = ruleDesc;
    if (matDesc) {
        matDesc->Init();
        // Only listed names get a pool, and try_emplace leaves the contents of an existing one
        // alone.
        for (const MaterialDesc::MaterialItem& item : matDesc->mMaterialList)
            if (item.material)
                mMaterialPool.try_emplace(item.material->GetName());
    }
    if (ruleDesc)
        ruleDesc->Init();
}

Material* MaterialManager::CreateMaterial(std::string_view name, int& priority, int& slot) {
    priority = slot = 0;
    const MaterialDesc::MaterialItem* item = mMatDesc ? mMatDesc->GetMaterialItem(name) : nullptr;
    if (!item || !item->material)
        return nullptr;
    priority = item->priority;
    slot = item->slot;
    // Takes from the back until one fits: with a stale copy last and a good one before it, the
    // stale one is destroyed and the good one returned.
    for (auto* pool = FindValue(mMaterialPool, name); pool && !pool->empty();) {
        Material* pooled = pool->back().Get();
        pool->pop_back();
        // One that outlived an unloading of its bundle has lost its shader.
        if (pooled && pooled->GetShader() == item->material->GetShader())
            return pooled;
        if (pooled)
            DestroyNow(*pooled);
    }
    return &Instantiate(*item->material);
}

void MaterialManager::FreeMaterial(Material* mat) {
    if (!mat || mat->IsPackaged())
        return;
    auto* pool = FindValue(mMaterialPool, mat->GetName());
    if (!pool)
        return Destroy(*mat);
    // A second entry would lend the same material to two borrowers.
    if (std::find(pool->begin(), pool->end(), mat) != pool->end())
        return;
    ClearRule(mat);
    // This is what makes the last borrower's Owns check fail from now on.
    mat->SetOwner(nullptr);
    pool->emplace_back(mat);
}

void MaterialManager::ApplyRule(Material* mat, const Material* parent) {
    if (mShaderRuleDesc)
        mShaderRuleDesc->ApplyRule(mat, parent);
}

void MaterialManager::ClearRule(Material* mat) {
    if (mShaderRuleDesc)
        mShaderRuleDesc->ClearRule(mat);
}

} // namespace vantor
