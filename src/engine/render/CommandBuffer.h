#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace vantor::engine {

/// Recorded changes of the shader globals and draws, which a camera replays at each render. Its maker destroys it,
/// which also takes it off every camera. Recording it again does not allocate.
class CommandBuffer final : public Asset {
public:
    /// A hidden, empty one.
    static CommandBuffer& Create(std::string name);

    void Clear();

    void EnableShaderKeyword(PropertyKey keyword) { Record(Kind::EnableKeyword, keyword.id); }
    void DisableShaderKeyword(PropertyKey keyword) { Record(Kind::DisableKeyword, keyword.id); }
    void SetGlobalFloat(PropertyKey key, float value) { Record(Kind::SetFloat, key.id).values[0].x = value; }
    void SetGlobalInt(PropertyKey key, int value) { SetGlobalFloat(key, static_cast<float>(value)); }
    void SetGlobalVector(PropertyKey key, const Vec4& value) { Record(Kind::SetVector, key.id).values[0] = value; }
    void SetGlobalColor(PropertyKey key, const Color& value) { SetGlobalVector(key, ToVec4(value)); }
    void SetGlobalTexture(PropertyKey key, Texture* texture) { Record(Kind::SetTexture, key.id).texture = texture; }
    /// Drawn with the camera's view into its target, as the mesh and the material are by then.
    void DrawMesh(Mesh& mesh, const Mat4& matrix, Material& material);

    int GetCommandCount() const { return static_cast<int>(mCommands.size()); }
    /// Grows with every recorded command and every Clear.
    int GetRevision() const { return mRevision; }

    /// Replays the commands now.
    void Execute() const;

private:
    enum class Kind { EnableKeyword, DisableKeyword, SetFloat, SetVector, SetTexture, DrawMesh };

    struct Command {
        Kind kind;
        int id;
        Mat4 values;
        Ref<Texture> texture;
        Ref<Mesh> mesh;
        Ref<Material> material;
    };

    Command& Record(Kind kind, int id);

    std::vector<Command> mCommands;
    int mRevision = 0;
};

} // namespace vantor::engine
