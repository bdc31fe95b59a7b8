#pragma once

#include "base/Math.h"
#include "engine/world/Component.h"

#include <deque>
#include <vector>

namespace vantor {

namespace engine {
class Camera;
class Material;
class Mesh;
class Shader;
} // namespace engine
class AtlasData;

/// Owns the runs of glyphs that combat numbers are drawn from, and the quad and the material that they are drawn with.
/// Its object outlasts scene loads.
class SkarnFontManager : public engine::Component {
public:
    /// One number.
    struct SkarnFont {
        struct Data {
            /// The glyph's rectangle in the texture, size first.
            Vec4 st;
            /// Its offset from the number's position and its size, in pixels.
            Vec4 data;
        };

        Vec3 position;
        float alpha = 1;
        Vec3 scale{1};
        std::vector<Data> datas;
    };

    /// Without one, the main camera draws.
    engine::Ref<engine::Camera> cam;
    engine::Ref<AtlasData> atlasData;
    engine::Ref<engine::Shader> shader;

    /// A run that is drawn until it is released, and lives as long as the manager.
    virtual SkarnFont& CreateFont(const Vec3& position, int type, int headerId, int value, bool sign) = 0;
    void ReleaseFont(SkarnFont& run);
    /// How many released runs wait to be used again.
    int GetQueueCount() const { return static_cast<int>(mFonts.size()); }
    const std::vector<SkarnFont*>& GetActivedFonts() const { return mActivedFonts; }

    void ListFields(engine::FieldVisitor& fields) override;

protected:
    /// An empty run, listed as active. The first one sets the manager up.
    SkarnFont& TakeRun();

    /// Null before the first run.
    engine::Mesh* GetMesh() const;
    engine::Material* GetMaterial() const;

    void OnDestroy() override;

private:
    void OnStart() override;
    void Init();

    std::deque<SkarnFont> mRuns;
    std::vector<SkarnFont*> mFonts;
    std::vector<SkarnFont*> mActivedFonts;
    engine::Ref<engine::Mesh> mMesh;
    engine::Ref<engine::Material> mMaterial;
};

} // namespace vantor
