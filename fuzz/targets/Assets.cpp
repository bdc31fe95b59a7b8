// The files that have a decoder: pictures, meshes, sounds, fonts and shaders. Whatever one accepts is then put to use.

#include "Driver.h"
#include "engine/assets/Decoders.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Sound.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "support/TextBuilder.h"

namespace vantor::fuzz {

using namespace engine;

namespace {

// Takes an asset as far as its consumers, since data that decodes may still trip the code that
// relies on it.
void Use(Asset& asset) {
    if (Mesh* mesh = Cast<Mesh>(&asset)) {
        SceneObject::Create("ground").AddComponent<MeshCollider>().SetMesh(mesh);
        // The ray starts one kForward before the centre of the bounds and points at it, so that it
        // is aimed at the mesh.
        Physics::Raycast({mesh->GetBounds().center - kForward, kForward}, 100);
    } else if (const AudioClip* clip = Cast<AudioClip>(&asset)) {
        Sound sound;
        // Looping keeps a clip shorter than the mixed buffer playing.
        sound.SetLoop(true);
        sound.Play(clip->GetSamples());
        std::array<float, 256> frames{};
        Mixer::Get().Mix(frames);
    } else if (Font* font = Cast<Font>(&asset)) {
        test::AddText(test::AddOverlayCanvas(), {0, 0, 100, 100}, "AB <b><i>A</i></b>\n<size=200>B字").SetFont(font);
        GetClient().Step();
    } else if (const Shader* shader = Cast<Shader>(&asset)) {
        shader->GetPassCount();
    }
}

} // namespace

void Run(ByteView input) {
    // Each decoder gets its own copy of the input and its own Try, so all five see it whatever the
    // others refuse.
    for (const std::string_view ending : {".png", ".gltf", ".wav", ".ttf", ".glsl"})
        Try([&] { Use(FindDecoder(ending)({input.begin(), input.end()})()); });
    ClearWorld();
}

} // namespace vantor::fuzz
