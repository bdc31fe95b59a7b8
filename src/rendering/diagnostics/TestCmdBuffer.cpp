/*
 * Records a command buffer with one quad anew before each render of the watched camera, and
 * destroys it when the component is disabled or moves to another camera.
 */
#include "rendering/diagnostics/TestCmdBuffer.h"

#include "engine/render/BuiltIn.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/world/FieldVisitor.h"

namespace vantor {

using namespace engine;

void TestCmdBuffer::ListFields(FieldVisitor& fields) {
    CameraBehaviour::ListFields(fields);
    fields("material", QuadMaterial);
}

void TestCmdBuffer::CameraOnPreRender() {
    if (!mBuffer) {
        mBuffer = CommandBuffer::Create("testCb");
        Camera::GetCurrent()->AddCommandBuffer(CameraEvent::AfterImageEffects, *mBuffer);
    }
    // Without this, each frame would add one more quad to the buffer. Recording anew also picks up
    // a moved object or a changed material.
    mBuffer->Clear();
    mBuffer->DrawMesh(BuiltIn::GetMesh(Primitive::Quad), GetTransform().GetLocalToWorld(),
                      QuadMaterial ? *QuadMaterial : BuiltIn::GetMaterial(BuiltInShader::Unlit));
}

void TestCmdBuffer::OnDisable() {
    // The forwarder goes first, so no further notification can create the buffer again.
    CameraBehaviour::OnDisable();
    DestroyNow(mBuffer);
}

} // namespace vantor
