/*
 * Starts tweens on a transform or on a component found from it, and binds them for scripts. Moves,
 * scales, colours, fades and sprite animations go through Drive, which joins a getter and a setter
 * with an end value; rotations go to the engine's own rotation tweens. Where a component is
 * required, Need runs first, so its error comes before the tween starts. The templates after the
 * operations build the script forms that take an ease or a vector.
 */
#include "facade/Tweening.h"

#include "binding/Exports.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/tween/Tweens.h"
#include "facade/Forwarding.h"
#include "facade/ui/ByteColor.h"
#include "resources/assets/AssetManager.h"
#include "resources/descriptors/UIAtlasDesc.h"

namespace vantor {

namespace TransformExtensions {
namespace {

using engine::Graphic;
using engine::RectTransform;

constexpr float kSecondsPerFrame = 0.125f;

template <class T>
T& Need(Transform& self) {
    T* component = LookUp<T>(self);
    if (!component)
        throw Error("'{}' has no {} to tween", self.GetName(), engine::ClassOf<T>().name);
    return *component;
}

/// Tweens what `get` reads from the component and `set` writes to it, for as long as the component lives.
template <class T, class Get, class Set, class Value>
TweenHandle Drive(T& component, Get get, Set set, Value end, float duration) {
    // The closures outlive this call, so they hold copies of this reference, the getter and the
    // setter.
    const engine::Ref<T> target = component;
    // The type of the end value decides what is tweened, and the getter's result is converted to
    // it: DoScaleUI reads a Vec3 but tweens a Vec2.
    return engine::StartTween<Value>(
        &component, [=] { return Value(std::invoke(get, *target)); },
        [=](const Value& value) { std::invoke(set, *target, value); }, end, duration);
}

// The list must hold at least one frame, or there is no index to clamp to; DoSpriteAnimation sees
// to that.
void ShowFrame(engine::Image& image, const UIAtlasDesc::Sprites& frames, float progress) {
    const int count = static_cast<int>(frames.size());
    // Progress from 0 to 1 is cut into equal parts, one for each frame: with 8 frames, 0.5 gives
    // index 4. Progress 1 gives 8, which the clamp brings back to 7, the last.
    engine::Sprite* frame = frames[Clamp(TruncateToInt(progress * count), 0, count - 1)].Get();
    // Many steps of a tween can fall on the same frame, so sprite and size are written only when
    // it changes.
    if (image.GetSprite() != frame) {
        image.SetSprite(frame);
        image.SetNativeSize();
    }
}

} // namespace

TweenHandle DOMoveUI(Transform& self, float x, float y, float duration, bool) {
    return Drive(Need<RectTransform>(self), &RectTransform::GetAnchoredPosition, &RectTransform::SetAnchoredPosition,
                 Vec2(x, y), duration);
}

TweenHandle DOMoveDeltaUI(Transform& self, float dx, float dy, float duration, bool snapping) {
    // The end is fixed from the position at the call: from (10, 20) a delta of (5, 0) ends at (15,
    // 20). A second call halfway counts from the position reached by then.
    const Vec2 from = Need<RectTransform>(self).GetAnchoredPosition();
    return DOMoveUI(self, from.x + dx, from.y + dy, duration, snapping);
}

TweenHandle DORotateUI(Transform& self, float angle, float duration) {
    // Beyond360 keeps whole turns: from 0, an angle of 720 turns the object twice, where the
    // shortest way of DORotate would not turn it at all.
    return TweenLocalRotation(self, {0, 0, angle}, duration, engine::RotateMode::Beyond360);
}

TweenHandle DORotate(Transform& self, float x, float y, float z, float duration) {
    return TweenLocalRotation(self, {x, y, z}, duration, engine::RotateMode::Shortest);
}

TweenHandle DOLookAt(Transform& self, float x, float y, float z, float duration) {
    return TweenLookAt(self, {x, y, z}, duration);
}

void SetLookDirWithTween(Transform& self, float x, float y, float z, float duration) {
    // TweenLocalRotation takes angles, so the direction becomes a rotation first and then its
    // Euler angles. They are local, so the direction belongs to the parent's space.
    TweenLocalRotation(self, ToEuler(LookRotation({x, y, z})), duration, engine::RotateMode::Shortest);
}

TweenHandle DoScaleUI(Transform& self, float x, float y, float duration, bool) {
    const auto set = [](Transform& rectangle, Vec2 scale) { rectangle.SetLocalScale({scale, 0}); };
    return Drive(Need<RectTransform>(self), &Transform::GetLocalScale, set, Vec2(x, y), duration);
}

TweenHandle DOScale(Transform& self, float x, float y, float z, float duration) {
    return Drive(self, &Transform::GetLocalScale, &Transform::SetLocalScale, Vec3(x, y, z), duration);
}

TweenHandle DOColor(Transform& self, int r, int g, int b, float duration, bool) {
    const auto set = [](Graphic& graphic, const Color& color) {
        Color32 bytes = ToColor32(color);
        // The alpha is taken from the graphic at each step, so the 255 of the end colour never
        // reaches it. An alpha of 0.5 gives 127.5, is cut to 127 and goes back as 127 / 255.
        bytes.a = static_cast<std::uint8_t>(Clamp01(graphic.GetColor().a) * 255);
        graphic.SetColor(ToColor(bytes));
    };
    return Drive(Need<Graphic>(self), &Graphic::GetColor, set, MakeByteColor(r, g, b, 255), duration);
}

TweenHandle DOAlphaF(Transform& self, float alpha, float duration, bool) {
    // A canvas group wins over a graphic on the same object, whose own colour then stays as it is.
    // Need throws only if there is neither.
    if (auto* group = LookUp<engine::CanvasGroup>(self))
        return Drive(*group, &engine::CanvasGroup::GetAlpha, &engine::CanvasGroup::SetAlpha, alpha, duration);
    const auto get = [](const Graphic& graphic) { return graphic.GetColor().a; };
    const auto set = [](Graphic& graphic, float value) {
        // Red, green and blue are read anew at each step, so a colour tween running at the same
        // time is not undone.
        const Color& color = graphic.GetColor();
        graphic.SetColor({color.r, color.g, color.b, value});
    };
    return Drive(Need<Graphic>(self), get, set, alpha, duration);
}

TweenHandle DoSpriteAnimation(Transform& self, std::string_view bundle, std::string_view animation, float speed,
                              int times) {
    auto* image = LookUp<engine::Image>(self);
    auto* atlas = AssetManager::Instance().GetAssetObjWithType<UIAtlasDesc>(bundle, UIAtlasDesc::kAssetName);
    // If a part is missing this is null, which leads to the tween without effect below; the caller
    // gets a handle to chain on either way.
    const UIAtlasDesc::Sprites* frames = image && atlas ? atlas->GetAnimationSprites(animation) : nullptr;

    const auto start = [](auto&) { return 0.0f; };
    // Eight frames at speed 2 take 8 * 0.125 / 2 = 0.5 seconds. A speed of 0 or less counts as 1,
    // so the division never meets a zero.
    const float duration = frames ? frames->size() * kSecondsPerFrame / (speed > 0 ? speed : 1) : 1;
    // The tweened value is the progress that ShowFrame expects. The closure holds its own copy of
    // the frame list, so it does not depend on the atlas's list while it runs.
    const TweenHandle tween =
        frames && !frames->empty()
            ? Drive(
                  *image, start, [all = *frames](engine::Image& shown, float v) { ShowFrame(shown, all, v); }, 1.0f,
                  duration)
            : Drive(
                  self, start, [](Transform&, float) {}, 1.0f, duration);
    // A linear ease shows each frame equally long; a curve would stretch some and hurry others.
    return tween->SetEase(engine::Ease::Linear)->SetLoops(times);
}

} // namespace TransformExtensions

namespace {

using engine::Transform;
using engine::TweenHandle;

/// The other forms that scripts have of an operation.
template <auto Operation>
struct Forms;

// Matches a function that takes a transform first and returns a handle, and reads the other
// parameters from its type. The ease therefore comes last, after snap where there is one.
// SetLookDirWithTween returns nothing, so it cannot have this form.
template <class... Args, TweenHandle (*Operation)(Transform&, Args...)>
struct Forms<Operation> {
    static TweenHandle WithEase(Transform& self, Args... args, engine::Ease ease) {
        return Operation(self, args...)->SetEase(ease);
    }
};

template <auto Operation>
constexpr auto kEased = &Forms<Operation>::WithEase;

// Fits operations that take three floats and a duration after the transform, such as DOScale.
template <auto Operation>
TweenHandle WithVector(Transform& self, const Vec3& end, float duration) {
    return Operation(self, end.x, end.y, end.z, duration);
}

TweenHandle PlaySpritesOnce(Transform& self, std::string_view bundle, std::string_view animation) {
    return TransformExtensions::DoSpriteAnimation(self, bundle, animation, 1, 1);
}

} // namespace

void ExportTweening(binding::Exports& lua) {
    using namespace TransformExtensions;

    lua.Extend<Transform>()
        .Method<&DOMoveUI, kEased<&DOMoveUI>>("DOMoveUI")
        .Describe("Moves an interface rectangle's anchored position to (x, y); snap is ignored.",
                  "x, y, seconds, snap | x, y, seconds, snap, ease")
        .Method<&DOMoveDeltaUI, kEased<&DOMoveDeltaUI>>("DOMoveDeltaUI")
        .Describe("Moves an interface rectangle's anchored position by (dx, dy) from where it is now.",
                  "dx, dy, seconds, snap | dx, dy, seconds, snap, ease")
        .Method<&DORotateUI, kEased<&DORotateUI>>("DORotateUI")
        .Describe("Turns the object about z to the angle in degrees, through every whole turn the angle holds.",
                  "angle, seconds | angle, seconds, ease")
        .Method<&DORotate, kEased<&DORotate>, &WithVector<&DORotate>>("DORotate")
        .Describe("Turns the object to the angles in degrees, the shortest way.",
                  "x, y, z, seconds | x, y, z, seconds, ease | angles, seconds")
        .Method<&DOLookAt, kEased<&DOLookAt>, &WithVector<&DOLookAt>>("DOLookAt")
        .Describe("Turns the object to face a point of the world.",
                  "x, y, z, seconds | x, y, z, seconds, ease | point, seconds")
        .Method<&SetLookDirWithTween>("SetLookDirWithTween")
        .Describe("Turns the object to face along a direction, the shortest way; it returns no tween.",
                  "x, y, z, seconds")
        .Method<&DoScaleUI, kEased<&DoScaleUI>>("DoScaleUI")
        .Describe("Scales an interface rectangle to (x, y), with a z of 0; snap is ignored.",
                  "x, y, seconds, snap | x, y, seconds, snap, ease")
        .Method<&DOScale, kEased<&DOScale>, &WithVector<&DOScale>>("DOScale")
        .Describe("Scales the object to (x, y, z).", "x, y, z, seconds | x, y, z, seconds, ease | scale, seconds")
        .Method<&DOColor, kEased<&DOColor>>("DOColor")
        .Describe("Turns a graphic's colour to (r, g, b) of 0 to 255, keeping its alpha; snap is ignored.",
                  "r, g, b, seconds, snap | r, g, b, seconds, snap, ease")
        .Method<&DOAlphaF, kEased<&DOAlphaF>>("DOAlphaF")
        .Describe("Fades the canvas group, or else the graphic, to an alpha of 0 to 1; snap is ignored.",
                  "alpha, seconds, snap | alpha, seconds, snap, ease")
        .Method<&PlaySpritesOnce, &DoSpriteAnimation>("DoSpriteAnimation")
        .Describe(
            "Plays an atlas's animation on the object's image, eight frames a second at speed 1; once, or times over.",
            "bundle, animation | bundle, animation, speed, times");
}

} // namespace vantor
