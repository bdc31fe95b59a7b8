/*
 * Decides which material each of three renderer slots shows, out of the renderer's own and the
 * common ones borrowed from MaterialManager. The list holds every entry, mCurMatIndexs names the
 * entry that holds each slot, and RefreshUseMaterials turns the holders into the renderer's
 * material list. The public calls that alter the stack run Prepare first, then change entries or
 * holders, then refresh. Holders are positions in the list, so entries may be appended freely, but
 * removing some means choosing the holders again.
 */
#include "rendering/materials/MaterialController.h"

#include "base/Log.h"
#include "engine/world/Instantiate.h"
#include "engine/world/SceneObject.h"
#include "rendering/materials/MaterialManager.h"
#include "rendering/materials/MaterialTweens.h"

#include <utility>

namespace vantor {

using engine::Material;

void MaterialController::Prepare() {
    // The flag is set before the renderer is looked up, so an object without one is not searched
    // again.
    if (std::exchange(mPrepared, true))
        return;
    mRenderer = GetComponent<engine::Renderer>();
    if (!mRenderer)
        return;
    engine::Renderer::Materials own = mRenderer->GetOwnMaterials();
    // Pads with nulls or cuts off at three slots, so that the loop can index every slot.
    own.resize(kMaxMaterialNum);
    for (int slot = 0; slot < kMaxMaterialNum; ++slot)
        if (own[slot]) {
            // The index is a place in the list, not the slot: own materials in slots 0 and 2 alone
            // give holders 0, -1, 1.
            mCurMatIndexs[slot] = static_cast<int>(mMaterialInfoList.size());
            mMaterialInfoList.push_back({.mat = own[slot], .isEnable = true, .slot = slot});
        }
    mRenderer->SetSharedMaterials(own);
}

void MaterialController::SetCommonMaterial(std::string_view name, bool enable) {
    Prepare();
    int index = FindCommon(name);
    // Only switching on borrows a material; switching off an unknown name ends at the next check.
    if (index == kNobody && enable)
        index = AddCommon(name);
    // A new entry starts disabled, so it passes this check. Repeating the current state changes
    // nothing, and does not win a tie again.
    if (index == kNobody || std::exchange(mMaterialInfoList[index].isEnable, enable) == enable)
        return;

    // Taken only now, because AddCommon may have moved the list's storage.
    const MatInfo& info = mMaterialInfoList[index];
    int& holder = mCurMatIndexs[info.slot];
    // An entry that loses to a higher priority stays enabled and can take the slot once the holder
    // goes. Switching off an entry that is not the holder leaves the picture as it is.
    if (enable && (holder == kNobody || mMaterialInfoList[holder].priority <= info.priority))
        holder = index;
    else if (!enable && holder == index)
        holder = GetNextMaterialInfo(info.slot);
    else
        return;
    RefreshUseMaterials();
}

int MaterialController::AddCommon(std::string_view name) {
    MaterialManager& manager = MaterialManager::Instance();
    MatInfo info{.isCommon = true, .name = std::string(name)};
    // Fills in the priority and slot of `info` as well.
    Material* material = manager.CreateMaterial(name, info.priority, info.slot);
    if (!material)
        return kNobody;
    if (info.slot < 0 || info.slot >= kMaxMaterialNum) {
        Log::Error("MaterialController: '{}' is listed for slot {}, which does not exist", name, info.slot);
        manager.FreeMaterial(material);
        return kNobody;
    }
    // Without an owner on this object, Owns would reject the material and it would never be drawn.
    material->SetOwner(this);
    manager.ApplyRule(material, GetMainMaterial());
    info.mat = material;
    mMaterialInfoList.push_back(std::move(info));
    return static_cast<int>(mMaterialInfoList.size()) - 1;
}

void MaterialController::SetMainMaterial(Material* mat) {
    Prepare();
    // Ours or nobody's is taken over as it is; a packaged one, or one with an owner on another
    // object, must stay untouched.
    const bool isSomebodyElses = mat && (mat->IsPackaged() || (mat->GetOwner() && !Owns(mat)));
    Material* old = GetMainMaterial();
    if (!old) {
        // The call takes ownership even when it fails, so the material is not left behind.
        if (mat && !isSomebodyElses)
            Destroy(*mat);
        return Log::Warning("MaterialController: Main Material Not Exist!");
    }

    if (isSomebodyElses)
        mat = &Instantiate(*mat);
    // Passing the present main material again must not destroy it.
    if (old != mat && Owns(old))
        Destroy(*old);
    if (mat)
        mat->SetOwner(this);
    mMaterialInfoList.front().mat = mat;
    // Includes entries that are switched off, so they are up to date when they come on. The list
    // has a first entry here, since `old` was found in it.
    for (const MatInfo& info : std::span(mMaterialInfoList).subspan(1))
        MaterialManager::Instance().ApplyRule(info.mat.Get(), mat);
    RefreshUseMaterials();
}

void MaterialController::ClearAllMaterial(bool destroy) {
    Prepare();
    for (MatInfo& info : mMaterialInfoList)
        if (info.isCommon) {
            // With `destroy` false the entry keeps its material, and SetCommonMaterial can switch
            // it on again without borrowing.
            info.isEnable = false;
            if (destroy && Owns(info.mat.Get()))
                Destroy(*info.mat);
        }
    if (destroy)
        std::erase_if(mMaterialInfoList, [](const MatInfo& info) { return info.isCommon; });
    // The erasure may have left holders pointing past the end. Own entries stand first, so their
    // places have not moved.
    for (int slot = 0; slot < kMaxMaterialNum; ++slot)
        mCurMatIndexs[slot] = GetNextMaterialInfo(slot);
    RefreshUseMaterials();
}

// Like the other property calls, this also reaches a common material that is switched off, so it
// can be set up before it shows.
void MaterialController::SetCommonMaterialColor(std::string_view name, int id, float r, float g, float b, float a) {
    if (Material* material = GetCommon(name))
        material->SetColor(id, {r, g, b, a});
}

void MaterialController::SetCommonMaterialFloat(std::string_view name, int id, float val) {
    if (Material* material = GetCommon(name))
        material->SetFloat(id, val);
}

void MaterialController::SetCommonMaterialInt(std::string_view name, int id, int val) {
    if (Material* material = GetCommon(name))
        material->SetInt(id, val);
}

void MaterialController::SetCommonMaterialTex(std::string_view name, int id, engine::Texture* tex) {
    if (Material* material = GetCommon(name))
        material->SetTexture(id, tex);
}

void MaterialController::DoCommonMaterialColor(std::string_view name, int id, float t, float r, float g, float b,
                                               float a, float tr, float tg, float tb, float ta) {
    if (Material* material = GetCommon(name))
        TweenMaterialProperty(*material, id, t, Color{r, g, b, a}, Color{tr, tg, tb, ta});
}

void MaterialController::DoCommonMaterialFloat(std::string_view name, int id, float t, float val, float tval) {
    if (Material* material = GetCommon(name))
        TweenMaterialProperty(*material, id, t, val, tval);
}

void MaterialController::DoCommonMaterialInt(std::string_view name, int id, float t, int val, int tval) {
    if (Material* material = GetCommon(name))
        TweenMaterialProperty(*material, id, t, val, tval);
}

int MaterialController::FindCommon(std::string_view name) const {
    const auto found = std::find_if(mMaterialInfoList.begin(), mMaterialInfoList.end(),
                                    [&](const MatInfo& info) { return info.isCommon && info.name == name; });
    return found == mMaterialInfoList.end() ? kNobody : static_cast<int>(found - mMaterialInfoList.begin());
}

Material* MaterialController::GetCommon(std::string_view name) const {
    const int index = FindCommon(name);
    Material* material = index == kNobody ? nullptr : mMaterialInfoList[index].mat.Get();
    return Owns(material) ? material : nullptr;
}

Material* MaterialController::GetMainMaterial() const {
    const MatInfo* first = mMaterialInfoList.empty() ? nullptr : &mMaterialInfoList.front();
    // If the renderer had nothing in slot 0, the first entry belongs to another slot or is common,
    // and there is no main material.
    return first && !first->isCommon && first->slot == 0 ? first->mat.Get() : nullptr;
}

bool MaterialController::Owns(const Material* material) const {
    // Compares objects, not components, so an owner elsewhere on the same object counts. A pooled
    // material has no owner and fails.
    return material && material->GetOwner() && &material->GetOwner()->GetSceneObject() == &GetSceneObject();
}

int MaterialController::GetNextMaterialInfo(int slot) const {
    // Own entries are never switched off, so a slot that has one always finds a holder. With
    // priorities 0, 5 and 5 the first 5 wins.
    int best = kNobody;
    for (int index = 0; index < std::ssize(mMaterialInfoList); ++index)
        if (const MatInfo& info = mMaterialInfoList[index]; info.isEnable && info.slot == slot)
            if (best == kNobody || info.priority > mMaterialInfoList[best].priority)
                best = index;
    return best;
}

void MaterialController::RefreshUseMaterials() {
    mUseMaterials.clear();
    // Empty slots are skipped, not passed as null: holders -1, 2, -1 give a list of one material.
    for (const int holder : mCurMatIndexs)
        if (holder != kNobody && Owns(mMaterialInfoList[holder].mat.Get()))
            mUseMaterials.push_back(mMaterialInfoList[holder].mat);
    if (mRenderer)
        mRenderer->SetSharedMaterials(mUseMaterials);
}

void MaterialController::TearDown() {
    Component::TearDown();
    // Nothing happens here for a controller that was never prepared, as its list is empty.
    for (MatInfo& info : mMaterialInfoList)
        if (Owns(info.mat.Get()))
            info.isCommon ? MaterialManager::Instance().FreeMaterial(info.mat.Get()) : DestroyNow(info.mat);
    // A renderer that stays must not go on showing what is in the pool.
    RefreshUseMaterials();
}

} // namespace vantor
