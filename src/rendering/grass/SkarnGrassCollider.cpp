#include "rendering/grass/SkarnGrassCollider.h"

#include "base/Permanent.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/Transform.h"
#include "rendering/state/ShaderIds.h"

namespace vantor::skarn_grass {

using namespace engine;

namespace {

/// The running ones, in the order they were enabled. Each leaves before it is destroyed.
std::vector<const SkarnGrassCollider*>& Colliders() {
    static auto& sColliders = MakePermanent<std::vector<const SkarnGrassCollider*>>();
    return sColliders;
}

void Publish() {
    std::array<const SkarnGrassCollider*, SkarnGrassCollider::kMaxPublished> chosen{};
    const auto end = std::partial_sort_copy(Colliders().begin(), Colliders().end(), chosen.begin(), chosen.end(),
                                            [](const auto* a, const auto* b) { return a->Important > b->Important; });
    std::array<Vec4, SkarnGrassCollider::kMaxPublished> places{};
    std::transform(chosen.begin(), end, places.begin(), [](const SkarnGrassCollider* bender) {
        return Vec4(bender->GetTransform().GetPosition(), bender->Radius);
    });
    PropertyBlock& globals = ShaderGlobals::Get().properties;
    globals.SetFloat(ShaderIds::Get().roleCount, static_cast<float>(end - chosen.begin()));
    globals.SetVectorArray(ShaderIds::Get().rolesPosition, places);
}

} // namespace

void SkarnGrassCollider::ListFields(FieldVisitor& fields) {
    fields("important", Important);
    fields("radius", Radius);
}

void SkarnGrassCollider::OnEnable() {
    Colliders().push_back(this);
}

void SkarnGrassCollider::OnDisable() {
    std::erase(Colliders(), this);
    if (Colliders().empty())
        Publish();
}

void SkarnGrassCollider::OnLateUpdate() {
    // Once a frame is enough, and the newest comes last in the phase, when the roles have finished moving.
    if (Colliders().back() == this)
        Publish();
}

} // namespace vantor::skarn_grass
