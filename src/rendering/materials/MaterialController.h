#pragma once

#include "engine/render/Renderer.h"

#include <array>

namespace vantor {

/// Stacks looks such as a hit flash or an outline on the renderer of its object. The renderer draws up to three
/// slots, each held by its own material of that place or by a *common* one from the MaterialManager, whichever is on
/// and has the highest priority.
///
/// A common material stays in the stack from when it is first switched on. When the controller goes, common
/// materials return to the pool and the renderer's own are destroyed.
class MaterialController final : public engine::Component {
public:
    static constexpr int kMaxMaterialNum = 3;

    /// Does nothing for a name that the manager does not list. Among equal priorities the newcomer takes the slot.
    void SetCommonMaterial(std::string_view name, bool enable);
    /// Destroys the own material of slot 0 and takes `mat` over in its place, or a copy if `mat` is packaged or is
    /// another object's. The others inherit from it anew.
    void SetMainMaterial(engine::Material* mat);
    /// Switches every common material off; with `destroy`, also destroys them.
    void ClearAllMaterial(bool destroy);

    // These do nothing for a name that is not in the stack. A Do sets the first value and tweens to the second in `t`
    // seconds.
    void SetCommonMaterialColor(std::string_view name, int id, float r, float g, float b, float a);
    void SetCommonMaterialFloat(std::string_view name, int id, float val);
    void SetCommonMaterialInt(std::string_view name, int id, int val);
    void SetCommonMaterialTex(std::string_view name, int id, engine::Texture* tex);
    void DoCommonMaterialColor(std::string_view name, int id, float t, float r, float g, float b, float a, float tr,
                               float tg, float tb, float ta);
    void DoCommonMaterialFloat(std::string_view name, int id, float t, float val, float tval);
    void DoCommonMaterialInt(std::string_view name, int id, float t, int val, int tval);

private:
    static constexpr int kNobody = -1;

    struct MatInfo {
        engine::Ref<engine::Material> mat;
        bool isEnable = false;
        /// Otherwise it is one of the renderer's own.
        bool isCommon = false;
        int priority = 0;
        int slot = 0;
        /// What a common one was asked for by.
        std::string name;
    };

    void OnCreate() override { Prepare(); }
    void TearDown() override;

    /// Takes over the renderer's materials, once. An object that was never active has had no OnCreate.
    void Prepare();
    int FindCommon(std::string_view name) const;
    engine::Material* GetCommon(std::string_view name) const;
    int AddCommon(std::string_view name);
    engine::Material* GetMainMaterial() const;
    /// False for one that somebody has since taken off the renderer and freed.
    bool Owns(const engine::Material* material) const;
    /// The earliest of the enabled entries with the highest priority.
    int GetNextMaterialInfo(int slot) const;
    void RefreshUseMaterials();

    /// The own materials, and then the common ones as they came.
    std::vector<MatInfo> mMaterialInfoList;
    /// For each slot, its holder's place in the list.
    std::array<int, kMaxMaterialNum> mCurMatIndexs{kNobody, kNobody, kNobody};
    engine::Renderer::Materials mUseMaterials;
    engine::Ref<engine::Renderer> mRenderer;
    bool mPrepared = false;
};

} // namespace vantor
