/*
 * Lists the fields of the demo components, moves an object round its starting point and swaps a
 * material's shader. MoveRole needs OnStart before OnUpdate, which works out each position afresh
 * from the start, so frame rate adds no drift.
 */
#include "rendering/grass/GrassDemo.h"

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/Time.h"
#include "engine/world/Transform.h"

namespace vantor::skarn_grass {

using namespace engine;

void DemoLightCtrl::ListFields(FieldVisitor& fields) {
    fields("light", DemoLight);
}

void MoveRole::ListFields(FieldVisitor& fields) {
    fields("radius", Radius);
    fields("speed", Speed);
    fields("speed2", Speed2);
}

void MoveRole::OnStart() {
    mCenter = GetTransform().GetPosition();
    mStartTime = Time::GetTime();
}

void MoveRole::OnUpdate() {
    // Subtracted as doubles, so that a late start costs no precision.
    const auto time = static_cast<float>(Time::GetTime() - mStartTime);
    // Swings between 0 and Radius: with 10 it starts at 5.
    const float distance = Radius * (0.5f + 0.5f * std::sin(time * Speed2));
    GetTransform().SetPosition(mCenter + AngleAxis(time * Speed, kUp) * kForward * distance);
}

void SwitchShader::ListFields(FieldVisitor& fields) {
    fields("material", Target);
    fields("shaderName", ShaderName);
}

void SwitchShader::OnEnable() {
    if (Shader* shader = Shader::Find(ShaderName); shader && Target)
        Target->SetShader(shader);
}

} // namespace vantor::skarn_grass
