#pragma once

#include "engine/render/RenderListeners.h"
#include "engine/world/Component.h"

namespace vantor::engine {
class Texture2D;
}

namespace vantor {

/// How expensive the shaders may be: the level-of-detail tier (200, 300 or 400) and the quality of the roles.
class ShaderLevelCtrl final : public engine::Component, public engine::CameraListener {
public:
    static constexpr int kTopTier = 400;

    /// The tier, not the role quality.
    int GetQualityLevel() const { return mGlobalMaximumLOD; }
    void SetLodLevel(int level);
    /// 2 is high, 1 middle, anything else low.
    void SetQuality(int quality);

    /// While set, the choices hold only for the camera on this object; those after it render at the best quality.
    void SetStartUp(bool startUp) { mIsStartUp = startUp; }

    // These publish the stored choices again.
    void UpdateLodLevel() const;
    void UpdateQuality() const;
    void Refresh() const;
    void UpdateRoleKeyworlds() const { Refresh(); }

    /// Keeps and publishes a loaded texture, or none.
    void SetMatcap(std::string_view bundle, std::string_view asset);
    /// Publishes the kept one.
    void ModifyParams() const;

    void ListFields(engine::FieldVisitor& fields) override;

private:
    static constexpr int kHighQuality = 2;

    static void PublishRoleQuality(int quality);

    void OnPreRender(engine::Camera& camera) override;
    void OnPostRender(engine::Camera& camera) override;

    int mRoleQuality = kHighQuality;
    int mGlobalMaximumLOD = kTopTier;
    engine::Ref<engine::Texture2D> mDefaultMatcap;
    bool mIsStartUp = false;
};

} // namespace vantor
