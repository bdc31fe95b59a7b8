/*
 * Small components and helpers for use while editing: most just list their fields, one copies
 * sorting values to or from a renderer, and one shortens asset paths.
 */
#include "scene/editor/EditorAids.h"

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/world/Application.h"

namespace vantor {

void SaveScreen::ListFields(engine::FieldVisitor& fields) {
    fields("width", width);
    fields("height", height);
    fields("scale", scale);
}

void SaveScreen::OnEnable() {
    camera = GetComponent<engine::Camera>();
}

void DebugSortOrder::ListFields(engine::FieldVisitor& fields) {
    fields("read", read);
    fields("sortingOrder", sortingOrder);
    fields("sortingLayer", sortingLayer);
}

// The direction depends on read: when set, the fields mirror the renderer; otherwise the fields
// are written to it on each update, overriding values set elsewhere. The renderer is looked up
// each time, so one added later is picked up.
void DebugSortOrder::OnUpdate() {
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    if (renderer && read) {
        sortingOrder = renderer->GetSortingOrder();
        sortingLayer = renderer->GetSortingLayer();
    } else if (renderer) {
        renderer->SetSortingOrder(sortingOrder);
        renderer->SetSortingLayer(sortingLayer);
    }
}

void LabelDemo::ListFields(engine::FieldVisitor& fields) {
    fields("density", density);
    fields("heightFalloff", heightFalloff);
    fields("color", color);
}

void AppMain::ListFields(engine::FieldVisitor& fields) {
    fields("id", id);
    fields("useExtra", useExtra);
    fields("map_id", map_id);
}

// With a data path of /game/Assets, /game/Assets/fx/a.png becomes Assets/fx/a.png. A path that
// does not start with the data path comes back unchanged.
std::string TextureRelation::FixSavePath(std::string_view path) {
    const std::string& dataPath = engine::Application::GetDataPath();
    return path.starts_with(dataPath) ? "Assets" + std::string(path.substr(dataPath.size())) : std::string(path);
}

void TextureRelation::ListFields(engine::FieldVisitor& fields) {
    fields("textures", textures);
    fields("materials", materials);
    fields("objects", objects);
    fields("meshes", meshes);
}

} // namespace vantor
