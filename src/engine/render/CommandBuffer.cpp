/*
 * Records changes of the shader globals and mesh draws in one flat list, and replays them in the
 * order of recording. Every recording method goes through Record, which appends a command and
 * hands it back to be filled in. Execute leaves the list as it is, so one recording can be
 * replayed many times, and the globals it sets are not put back afterwards.
 */
#include "engine/render/CommandBuffer.h"

#include "engine/render/Graphics.h"
#include "engine/render/ShaderGlobals.h"

namespace vantor::engine {

CommandBuffer& CommandBuffer::Create(std::string name) {
    CommandBuffer& buffer = CreateHidden<CommandBuffer>();
    buffer.SetName(std::move(name));
    return buffer;
}

void CommandBuffer::Clear() {
    mCommands.clear();
    ++mRevision;
}

// The reference points into mCommands, so it holds only until the next Record or Clear.
CommandBuffer::Command& CommandBuffer::Record(Kind kind, int id) {
    ++mRevision;
    return mCommands.emplace_back(Command{kind, id});
}

void CommandBuffer::DrawMesh(Mesh& mesh, const Mat4& matrix, Material& material) {
    Command& command = Record(Kind::DrawMesh, 0);
    command.values = matrix;
    command.mesh = mesh;
    command.material = material;
}

void CommandBuffer::Execute() const {
    ShaderGlobals& globals = ShaderGlobals::Get();
    for (const Command& command : mCommands)
        switch (command.kind) {
        case Kind::EnableKeyword: globals.keywords.Enable(command.id); break;
        case Kind::DisableKeyword: globals.keywords.Disable(command.id); break;
        case Kind::SetFloat: globals.properties.SetFloat(command.id, command.values[0].x); break;
        case Kind::SetVector: globals.properties.SetVector(command.id, command.values[0]); break;
        case Kind::SetTexture: globals.properties.SetTexture(command.id, command.texture.Get()); break;
        case Kind::DrawMesh:
            // An empty reference skips this draw alone; the commands after it still run.
            if (command.mesh && command.material)
                Graphics::DrawMeshNow(*command.mesh, command.values, *command.material);
            break;
        }
}

} // namespace vantor::engine
