#pragma once

#include "engine/world/SceneObject.h"

namespace vantor {

/// A particle effect: its template and how long it lasts. An effect's bundle stores it as "particle_desc".
class ParticleTemplateDesc : public engine::Asset {
public:
    /// The bundles to load before an instance is made.
    const std::vector<std::string>& GetDependBundleList() const { return mDepBundleList; }

    /// A new instance, or null without a template.
    engine::Transform* CreateObj() const;

    bool IsLoop() const { return mIsLoop; }
    /// In seconds.
    float GetLifeTime() const { return mLifeTime; }
    /// Whether the effect is shown inside the interface.
    bool IsUIEff() const { return mIsUIEff; }
    void SetIsUIEff(bool flag) { mIsUIEff = flag; }

    void ListFields(engine::FieldVisitor& fields) override;

private:
    std::vector<std::string> mDepBundleList;
    engine::Ref<engine::SceneObject> mTemplate;
    bool mIsLoop = false;
    float mLifeTime = 0;
    bool mIsUIEff = false;
};

} // namespace vantor
