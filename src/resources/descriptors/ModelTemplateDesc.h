#pragma once

#include "base/StringMap.h"
#include "binding/LuaRef.h"
#include "engine/world/SceneObject.h"

namespace vantor::engine {
class AnimationClip;
class AnimatorController;
class Material;
class Mesh;
} // namespace vantor::engine

namespace vantor {

struct BoneNameDesc {
    std::string name;
    std::vector<std::string> list;

    void ListFields(engine::FieldVisitor& fields);
};

/// An effect that the scripts are to attach to a model.
struct EffectAttach {
    std::string parentPath;
    Vec3 position;
    Vec3 rotation;
    Vec3 scale;
    std::string path;

    void ListFields(engine::FieldVisitor& fields);
};

/// A character model: its template, its own clips, its extra meshes and the effects that go with it.
class ModelTemplateDesc : public engine::Asset {
public:
    /// The bundles to load before an instance is made.
    const std::vector<std::string>& GetDependBundleList() const { return mDepBundleList; }

    /// A new instance, or null without a template. If the model has an animator and there are clips, each takes the
    /// place of the clip of its name in the descriptor's controller or, without mNewDesc, in the game's default one.
    engine::Transform* CreateModelObj() const;
    engine::SceneObject* GetModelObj() const { return mModelObj.Get(); }

    const std::string& GetMeshObjPath() const { return mMeshNames.empty() ? mMeshObjPath : mMeshNames.front(); }
    int GetExtraMeshCount() const { return static_cast<int>(mMeshList.size()); }
    /// The name of an extra mesh, counted from 1; empty if there is none.
    std::string GetExtraMeshObjPath(int index) const;

    void CheckInit();
    /// Null if there is none.
    engine::AnimationClip* GetAnimClip(std::string_view name);
    /// In seconds; 0 if there is no such clip.
    float GetAnimTime(std::string_view name);

    /// Calls the function with each effect's position, rotation and scale as nine numbers, and its two paths.
    void ForeachEfflist(const binding::LuaFunction& function) const;

    void ListFields(engine::FieldVisitor& fields) override;

private:
    bool mNewDesc = false;
    engine::Ref<engine::AnimatorController> mController;
    std::vector<std::string> mDepBundleList;
    std::vector<engine::Ref<engine::AnimationClip>> mAnimationClipList;
    std::vector<std::string> mMeshNames;
    std::vector<engine::Ref<engine::Mesh>> mMeshList;
    std::vector<std::string> mMaterialNames;
    std::vector<engine::Ref<engine::Material>> mMaterialList;
    std::vector<BoneNameDesc> mBonesList;
    std::vector<EffectAttach> mEffectList;
    engine::Ref<engine::SceneObject> mModelObj;
    engine::Ref<engine::Mesh> mMesh;
    engine::Ref<engine::Material> mMaterial;
    std::string mMeshObjPath;

    NameMap<engine::Ref<engine::AnimationClip>> mAnimClipMap;
};

} // namespace vantor
