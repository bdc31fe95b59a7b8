/*
 * Lets scripts add, remove, change and animate the materials of renderers. Single-object functions
 * look for a renderer on the object itself, while the WithRenderers ones, AddMaterial and
 * RemoveMaterial go through the active subtree. Property changes run over a renderer's own
 * materials, and the tweens share one helper that starts a separate tween for each material. Added
 * materials come from MaterialManager, and removed ones are handed back to it. The common-material
 * functions are only registered here.
 */
#include "facade/MaterialOperations.h"

#include "binding/Exports.h"
#include "engine/tween/Tweens.h"
#include "rendering/materials/MaterialManager.h"
#include "rendering/materials/MaterialTweens.h"

namespace vantor {

using namespace engine;

namespace {

// Works on the renderer's own materials, so that a change does not spread to other objects sharing
// the same asset. Empty slots are skipped.
template <class Action>
void ForEachOwnMaterial(Renderer& renderer, Action action) {
    for (const Ref<Material>& material : renderer.GetOwnMaterials())
        if (material)
            action(*material);
}

/// Starts at `from`, whatever another tween has made of the property by then.
TweenHandle StartFloatTween(Material& material, PropertyKey key, float from, float to, float duration) {
    // The setter holds a counted reference, so the material outlives the tween's last write even
    // if the renderer drops it meanwhile.
    const auto set = [target = Ref(material), key](float value) { target->SetFloat(key, value); };
    // The start is a fixed value and not a reading of the property, because the way back is
    // created before the way there has run.
    return StartTween<float>(
        &material, [from] { return from; }, set, to, duration);
}

void TweenOwnMaterials(Renderer& renderer, PropertyKey key, float from, float to, float duration, bool reverse) {
    ForEachOwnMaterial(renderer, [&](Material& material) {
        // Applied at once, so the material does not show its old value until the tween's first
        // update.
        material.SetFloat(key, from);
        const TweenHandle there = StartFloatTween(material, key, from, to, duration);
        // The way back follows the way there and takes as long: from 0 to 1 in 2 seconds with
        // `reverse` gives 4 seconds in all, ending at 0. Without `reverse` the first tween runs
        // alone and the property stays at `to`.
        if (reverse)
            StartSequence(&material)->Append(there).Append(StartFloatTween(material, key, to, from, duration));
    });
}

} // namespace

namespace TransformExtensions {

// The transform is not used; it is there so that this can share the script name
// DoCommonMaterialFloat with the version that takes a material's name.
void DoMaterialFloat(Transform&, Material& material, int id, float duration, float from, float to) {
    TweenMaterialProperty(material, id, duration, from, to);
}

// Every renderer gets a material created for it alone, so a later change to one does not show on
// the others. Calling this twice with the same name appends twice.
void AddMaterial(Transform& self, std::string_view name) {
    WithEach<Renderer>(self, Search::Active, [&](Renderer& renderer) {
        // CreateMaterial needs these two arguments, but nothing here reads them afterwards: the
        // new material simply goes last.
        int priority = 0, slot = 0;
        Material* added = MaterialManager::Instance().CreateMaterial(name, priority, slot);
        // Leaves this renderer only; the search goes on with the next one.
        if (!added)
            return;
        // A list of its own: the renderer shows the added material only once SetSharedMaterials
        // has been given the whole list back.
        Renderer::Materials materials = renderer.GetOwnMaterials();
        materials.emplace_back(added);
        renderer.Adopt(*added);
        renderer.SetSharedMaterials(materials);
    });
}

// Goes by name alone, whoever put the material there, so a short prefix can take off a model's
// authored materials too. With "Glow", a renderer holding Glow, Glow_Red and Skin keeps just Skin.
void RemoveMaterial(Transform& self, std::string_view prefix) {
    WithEach<Renderer>(self, Search::Active, [&](Renderer& renderer) {
        // Collects what stays and writes it back once, which keeps the remaining materials in
        // order and avoids changing a list while walking it. An empty slot has no name and is
        // kept, unless the prefix is empty; an empty prefix matches everything and leaves the
        // renderer with no materials.
        Renderer::Materials kept;
        for (const Ref<Material>& material : renderer.GetOwnMaterials())
            if (material ? material->GetName().starts_with(prefix) : prefix.empty())
                MaterialManager::Instance().FreeMaterial(material.Get());
            else
                kept.push_back(material);
        renderer.SetSharedMaterials(kept);
    });
}

// Reaches the first material only, unlike SetMaterialFloat and SetMaterialColor, which change all
// own materials of the renderer. Without a material nothing happens.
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

// All four channels are divided by 255, alpha included: 255, 128, 0, 255 becomes about 1, 0.5, 0,
// 1. An alpha of 1 is therefore almost fully transparent, not opaque.
void SetMaterialColor(Transform& self, std::string_view property, float r, float g, float b, float a) {
    With<Renderer>(self, [&](Renderer& renderer) {
        ForEachOwnMaterial(renderer,
                           [&](Material& material) { material.SetVector(property, Vec4(r, g, b, a) / 255.0f); });
    });
}

// Covers the renderer on this object and nothing below it; the next function is the one for a
// whole model.
void TweenMaterialFloat(Transform& self, std::string_view property, float from, float to, float duration,
                        bool reverse) {
    With<Renderer>(self,
                   [&](Renderer& renderer) { TweenOwnMaterials(renderer, property, from, to, duration, reverse); });
}

// The renderers are gathered when the call is made, so one that is switched on later does not join
// the tween.
void TweenMaterialFloatWithRenderers(Transform& self, std::string_view property, float from, float to, float duration,
                                     bool reverse) {
    WithEach<Renderer>(self, Search::Active,
                       [&](Renderer& renderer) { TweenOwnMaterials(renderer, property, from, to, duration, reverse); });
}

// The two unnamed numbers are x and z, which keep their places in the argument list but move
// nothing. Height and property start together and last equally long, and neither returns. The
// object moves even if no renderer is found.
void TweenFadeWithRenderers(Transform& self, std::string_view property, float from, float to, float, float y, float,
                            float duration) {
    TweenLocalY(self, y, duration);
    TweenMaterialFloatWithRenderers(self, property, from, to, duration, false);
}

} // namespace TransformExtensions

void ExportMaterialOperations(binding::Exports& lua) {
    using namespace TransformExtensions;

    // DoCommonMaterialFloat has two candidates under one name, told apart by the first argument: a
    // name for a common material, or a material itself. Entries without an ampersand are function
    // constants declared elsewhere.
    lua.Extend<Transform>()
        .Method<SetCommonMaterial>("SetCommonMaterial")
        .Describe(
            "Switches a common material of the manager on or off over the object's own; nothing for an unknown name.",
            "name, enable")
        .Method<SetMainMaterial>("SetMainMaterial")
        .Describe("Makes a material, or a copy of it, the object's main own material.", "material")
        .Method<ClearAllMaterial>("ClearAllMaterial")
        .Describe("Switches every common material off, destroying them too if asked.", "destroy")
        .Method<SetCommonMaterialColor>("SetCommonMaterialColor")
        .Describe("Sets a colour property of a common material in use.", "name, propertyId, r, g, b, a")
        .Method<SetCommonMaterialFloat>("SetCommonMaterialFloat")
        .Describe("Sets a number property of a common material in use.", "name, propertyId, value")
        .Method<SetCommonMaterialInt>("SetCommonMaterialInt")
        .Describe("Sets an integer property of a common material in use.", "name, propertyId, value")
        .Method<SetCommonMaterialTex>("SetCommonMaterialTex")
        .Describe("Sets a texture property of a common material in use.", "name, propertyId, texture")
        .Method<DoCommonMaterialColor>("DoCommonMaterialColor")
        .Describe("Sets a colour property of a common material and tweens it to a second colour in so many seconds.",
                  "name, propertyId, seconds, r, g, b, a, toR, toG, toB, toA")
        .Method<DoCommonMaterialFloat, &DoMaterialFloat>("DoCommonMaterialFloat")
        .Describe("Sets a number property of a common material, or of a material, and tweens it to a second value.",
                  "name, propertyId, seconds, value, toValue | material, propertyId, seconds, value, toValue")
        .Method<DoCommonMaterialInt>("DoCommonMaterialInt")
        .Describe("Sets an integer property of a common material and tweens it to a second value.",
                  "name, propertyId, seconds, value, toValue")
        .Method<&AddMaterial>("AddMaterial")
        .Describe("Appends a pooled material of that name to each renderer of the active subtree; nothing for an "
                  "unknown name.",
                  "name")
        .Method<&RemoveMaterial>("RemoveMaterial")
        .Describe("Takes the materials whose names begin so off those renderers, and frees them.", "prefix")
        .Method<SetRendererMaterial>("SetRendererMaterial")
        .Describe("Sets the first shared material of the object's renderer.", "material")
        .Method<GetRendererMaterial>("GetRendererMaterial")
        .Describe("The first material of the object's renderer, made its own copy.")
        .Method<&SetMaterialEnableKeyword>("SetMaterialEnableKeyword")
        .Describe("Switches a keyword on, on the first own material.", "keyword")
        .Method<&SetMaterialDisableKeyword>("SetMaterialDisableKeyword")
        .Describe("Switches a keyword off, on the first own material.", "keyword")
        .Method<&SetMaterialFloat>("SetMaterialFloat")
        .Describe("Sets a number property on all own materials.", "property, value")
        .Method<&SetMaterialColor>("SetMaterialColor")
        .Describe("Sets a colour property on all own materials, with channels of 0 to 255.", "property, r, g, b, a")
        .Method<&TweenMaterialFloat>("TweenMaterialFloat")
        .Describe("Tweens a number property of the own materials, and back again as long if asked.",
                  "property, from, to, seconds, reverse")
        .Method<&TweenMaterialFloatWithRenderers>("TweenMaterialFloatWithRenderers")
        .Describe("The same for every renderer of the active objects at and below this one.",
                  "property, from, to, seconds, reverse")
        .Method<&TweenFadeWithRenderers>("TweenFadeWithRenderers")
        .Describe("Tweens a number property of those renderers and moves the object to the local height y; x and z are "
                  "not used.",
                  "property, from, to, x, y, z, seconds");
}

} // namespace vantor
