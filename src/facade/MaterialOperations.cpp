#include "facade/MaterialOperations.h"

#include "binding/Exports.h"
#include "engine/tween/Tweens.h"
#include "rendering/materials/MaterialManager.h"
#include "rendering/materials/MaterialTweens.h"

namespace vantor {

using namespace engine;

namespace {

template <class Action>
void ForEachOwnMaterial(Renderer& renderer, Action action) {
    for (const Ref<Material>& material : renderer.GetOwnMaterials())
        if (material)
            action(*material);
}

/// Starts at `from`, whatever another tween has made of the property by then.
TweenHandle StartFloatTween(Material& material, PropertyKey key, float from, float to, float duration) {
    const auto set = [target = Ref(material), key](float value) { target->SetFloat(key, value); };
    return StartTween<float>(
        &material, [from] { return from; }, set, to, duration);
}

void TweenOwnMaterials(Renderer& renderer, PropertyKey key, float from, float to, float duration, bool reverse) {
    ForEachOwnMaterial(renderer, [&](Material& material) {
        material.SetFloat(key, from);
        const TweenHandle there = StartFloatTween(material, key, from, to, duration);
        if (reverse)
            StartSequence(&material)->Append(there).Append(StartFloatTween(material, key, to, from, duration));
    });
}

} // namespace

namespace TransformExtensions {

void DoMaterialFloat(Transform&, Material& material, int id, float duration, float from, float to) {
    TweenMaterialProperty(material, id, duration, from, to);
}

void AddMaterial(Transform& self, std::string_view name) {
    WithEach<Renderer>(self, Search::Active, [&](Renderer& renderer) {
        int priority = 0, slot = 0;
        Material* added = MaterialManager::Instance().CreateMaterial(name, priority, slot);
        if (!added)
            return;
        Renderer::Materials materials = renderer.GetOwnMaterials();
        materials.emplace_back(added);
        renderer.Adopt(*added);
        renderer.SetSharedMaterials(materials);
    });
}

void RemoveMaterial(Transform& self, std::string_view prefix) {
    WithEach<Renderer>(self, Search::Active, [&](Renderer& renderer) {
        Renderer::Materials kept;
        for (const Ref<Material>& material : renderer.GetOwnMaterials())
            if (material ? material->GetName().starts_with(prefix) : prefix.empty())
                MaterialManager::Instance().FreeMaterial(material.Get());
            else
                kept.push_back(material);
        renderer.SetSharedMaterials(kept);
    });
}

void SetMaterialEnableKeyword(Transform& self, std::string_view keyword) {
    if (Material* material = GetRendererMaterial(self))
        material->EnableKeyword(keyword);
}

void SetMaterialDisableKeyword(Transform& self, std::string_view keyword) {
    if (Material* material = GetRendererMaterial(self))
        material->DisableKeyword(keyword);
}

void SetMaterialFloat(Transform& self, std::string_view property, float value) {
    With<Renderer>(self, [&](Renderer& renderer) {
        ForEachOwnMaterial(renderer, [&](Material& material) { material.SetFloat(property, value); });
    });
}

void SetMaterialColor(Transform& self, std::string_view property, float r, float g, float b, float a) {
    With<Renderer>(self, [&](Renderer& renderer) {
        ForEachOwnMaterial(renderer,
                           [&](Material& material) { material.SetVector(property, Vec4(r, g, b, a) / 255.0f); });
    });
}

void TweenMaterialFloat(Transform& self, std::string_view property, float from, float to, float duration,
                        bool reverse) {
    With<Renderer>(self,
                   [&](Renderer& renderer) { TweenOwnMaterials(renderer, property, from, to, duration, reverse); });
}

void TweenMaterialFloatWithRenderers(Transform& self, std::string_view property, float from, float to, float duration,
                                     bool reverse) {
    WithEach<Renderer>(self, Search::Active,
                       [&](Renderer& renderer) { TweenOwnMaterials(renderer, property, from, to, duration, reverse); });
}

void TweenFadeWithRenderers(Transform& self, std::string_view property, float from, float to, float, float y, float,
                            float duration) {
    TweenLocalY(self, y, duration);
    TweenMaterialFloatWithRenderers(self, property, from, to, duration, false);
}

} // namespace TransformExtensions

void ExportMaterialOperations(binding::Exports& lua) {
    using namespace TransformExtensions;

    lua.Extend<Transform>()
        .Method<SetCommonMaterial>("SetCommonMaterial")
        .Method<SetMainMaterial>("SetMainMaterial")
        .Method<ClearAllMaterial>("ClearAllMaterial")
        .Method<SetCommonMaterialColor>("SetCommonMaterialColor")
        .Method<SetCommonMaterialFloat>("SetCommonMaterialFloat")
        .Method<SetCommonMaterialInt>("SetCommonMaterialInt")
        .Method<SetCommonMaterialTex>("SetCommonMaterialTex")
        .Method<DoCommonMaterialColor>("DoCommonMaterialColor")
        .Method<DoCommonMaterialFloat, &DoMaterialFloat>("DoCommonMaterialFloat")
        .Method<DoCommonMaterialInt>("DoCommonMaterialInt")
        .Method<&AddMaterial>("AddMaterial")
        .Method<&RemoveMaterial>("RemoveMaterial")
        .Method<SetRendererMaterial>("SetRendererMaterial")
        .Method<GetRendererMaterial>("GetRendererMaterial")
        .Method<&SetMaterialEnableKeyword>("SetMaterialEnableKeyword")
        .Method<&SetMaterialDisableKeyword>("SetMaterialDisableKeyword")
        .Method<&SetMaterialFloat>("SetMaterialFloat")
        .Method<&SetMaterialColor>("SetMaterialColor")
        .Method<&TweenMaterialFloat>("TweenMaterialFloat")
        .Method<&TweenMaterialFloatWithRenderers>("TweenMaterialFloatWithRenderers")
        .Method<&TweenFadeWithRenderers>("TweenFadeWithRenderers");
}

} // namespace vantor
