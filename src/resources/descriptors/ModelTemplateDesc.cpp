/*
 * Makes model instances from a template and answers questions about the clips, extra meshes and
 * effects stored with it. CreateModelObj works straight from the clip list, while GetAnimClip and
 * GetAnimTime go through a map by name that CheckInit fills at first use. ForeachEfflist hands the
 * effects to a Lua function one at a time. The stored fields are listed in ListFields; the map is
 * not among them, since it is derived from the clip list.
 */
#include "resources/descriptors/ModelTemplateDesc.h"

#include "base/Log.h"
#include "binding/Calls.h"
#include "core/config/GameConfig.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/Instantiate.h"

namespace vantor {

void BoneNameDesc::ListFields(engine::FieldVisitor& fields) {
    fields("name", name);
    fields("list", list);
}

void EffectAttach::ListFields(engine::FieldVisitor& fields) {
    fields("parentPath", parentPath);
    fields("position", position);
    fields("rotation", rotation);
    fields("scale", scale);
    fields("path", path);
}

engine::Transform* ModelTemplateDesc::CreateModelObj() const {
    if (!mModelObj)
        return nullptr;
    const engine::SceneObject& model = engine::Instantiate(*mModelObj);
    // Without an animator or clips the instance keeps whatever controller the template gave it.
    if (auto* animator = model.GetComponent<engine::Animator>(); animator && !mAnimationClipList.empty()) {
        const engine::Ref<engine::AnimatorController> base =
            mNewDesc ? mController : GameConfig::DefaultAnimatorController;
        // A new override controller is made for each instance, so the shared base controller is
        // not the one that receives the clips.
        auto& controller = engine::Create<engine::AnimatorOverrideController>(base.Get());
        for (const engine::Ref<engine::AnimationClip>& clip : mAnimationClipList)
            if (clip)
                controller.Override(clip->GetName(), clip.Get());
        animator->AdoptController(controller);
    }
    return &model.GetTransform();
}

// Indices run from 1 to the count: with three meshes, 1 reads mMeshList[0] and 3 reads
// mMeshList[2], while 0 and 4 give an empty string. A null entry in the list gives one too.
std::string ModelTemplateDesc::GetExtraMeshObjPath(int index) const {
    const engine::Mesh* mesh = index >= 1 && index <= GetExtraMeshCount() ? mMeshList[index - 1].Get() : nullptr;
    return mesh ? mesh->GetName() : "";
}

void ModelTemplateDesc::CheckInit() {
    // An empty map stands for "not built yet". Assignment lets the last of several clips with one
    // name win, unlike the emplace used for materials, which keeps the first.
    if (mAnimClipMap.empty())
        for (const engine::Ref<engine::AnimationClip>& clip : mAnimationClipList)
            if (clip)
                mAnimClipMap[clip->GetName()] = clip;
}

engine::AnimationClip* ModelTemplateDesc::GetAnimClip(std::string_view name) {
    CheckInit();
    const auto* clip = FindValue(mAnimClipMap, name);
    return clip ? clip->Get() : nullptr;
}

float ModelTemplateDesc::GetAnimTime(std::string_view name) {
    // The lookup may build the clip map, which is why this getter isn't const.
    const engine::AnimationClip* clip = GetAnimClip(name);
    return clip ? clip->GetLength() : 0;
}

void ModelTemplateDesc::ForeachEfflist(const binding::LuaFunction& function) const {
    // A copy, since the function may unload the descriptor.
    for (const EffectAttach& effect : std::vector(mEffectList)) {
        // These refer to the copied effect, not to the descriptor's own list, so they stay valid
        // during the call even if the descriptor goes away.
        const Vec3 &position = effect.position, &rotation = effect.rotation, &scale = effect.scale;
        const binding::Outcome outcome =
            function.Call(position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, scale.x, scale.y,
                          scale.z, effect.parentPath, effect.path);
        // A failed call is only logged; the remaining effects are still passed on.
        if (!outcome.error.empty())
            Log::Warning("======================> CallLuaFunction Error");
    }
}

void ModelTemplateDesc::ListFields(engine::FieldVisitor& fields) {
    fields("mNewDesc", mNewDesc);
    fields("controller", mController);
    fields("mDepBundleList", mDepBundleList);
    fields("mAnimationClipList", mAnimationClipList);
    fields("mMeshNames", mMeshNames);
    fields("mMeshList", mMeshList);
    fields("mMaterialNames", mMaterialNames);
    fields("mMaterialList", mMaterialList);
    fields("mBonesList", mBonesList);
    fields("mEffectList", mEffectList);
    fields("mModelObj", mModelObj);
    fields("mMesh", mMesh);
    fields("mMaterial", mMaterial);
    fields("mMeshObjPath", mMeshObjPath);
}

} // namespace vantor
