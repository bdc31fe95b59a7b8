#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace vantor::engine {

class DrawList;

/// The draws that were queued for this frame's cameras. Its entries are used again, with their memory, in the next.
class DrawQueue {
public:
    struct Entry {
        Ref<Mesh> mesh;
        Ref<Material> material;
        int subMesh = 0;
        int layer = 0;
        /// Unset for all cameras.
        std::optional<Ref<Camera>> camera;
        bool instanced = false;
        /// Never empty.
        std::vector<Mat4> matrices;
        PropertyBlock properties;
    };

    static DrawQueue& Get();

    /// The caller sets every field.
    Entry& Add();
    void Collect(const Camera& camera, DrawList& draws) const;
    void Clear() { mCount = 0; }

private:
    std::vector<Entry> mEntries;
    std::size_t mCount = 0;
};

} // namespace vantor::engine
