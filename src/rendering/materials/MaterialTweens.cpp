/*
 * Starts tweens on single material properties, with one template serving floats, integers and
 * colours.
 */
#include "rendering/materials/MaterialTweens.h"

#include "engine/tween/Tweens.h"

namespace vantor {
namespace {

using engine::Material;

template <auto Get, auto Set, class T>
void Start(Material& material, int id, float seconds, const T& from, const T& to) {
    (material.*Set)(id, from);
    // Capturing `material` itself by value would copy the material, and the tween would change the
    // copy.
    const engine::Ref<Material> target = material;
    engine::StartTween<T>(
        &material, [=] { return ((*target).*Get)(id); }, [=](const T& value) { ((*target).*Set)(id, value); }, to,
        seconds);
}

} // namespace

void TweenMaterialProperty(Material& material, int id, float seconds, float from, float to) {
    Start<&Material::GetFloat, &Material::SetFloat>(material, id, seconds, from, to);
}

void TweenMaterialProperty(Material& material, int id, float seconds, int from, int to) {
    Start<&Material::GetInt, &Material::SetInt>(material, id, seconds, from, to);
}

void TweenMaterialProperty(Material& material, int id, float seconds, const Color& from, const Color& to) {
    Start<&Material::GetColor, &Material::SetColor>(material, id, seconds, from, to);
}

} // namespace vantor
