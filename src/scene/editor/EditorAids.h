#pragma once

// Small components and assets that hold notes for an editor. The game does not depend on them.

#include "engine/world/FieldVisitor.h"
#include "engine/world/SceneObject.h"

namespace vantor::engine {
class Camera;
class Material;
class Mesh;
class Texture;
} // namespace vantor::engine

namespace vantor {

/// A waypoint and those that it links to.
class PathPointInfo : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> relationPointList;

    void ListFields(engine::FieldVisitor& fields) override { fields("relationPointList", relationPointList); }
};

/// The size at which an editor captures this object's camera.
class SaveScreen : public engine::Component {
public:
    int width = 1920;
    int height = 1080;
    int scale = 2;
    engine::Ref<engine::Camera> camera;

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void OnEnable() override;
};

/// Shows its renderer's sorting, or with `read` off, sets it.
class DebugSortOrder : public engine::Component {
public:
    bool read = true;
    int sortingOrder = 0;
    int sortingLayer = 0;

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void OnUpdate() override;
};

/// Something to try an inspector's labels on.
class LabelDemo : public engine::Component {
public:
    float density = 0.02f;
    float heightFalloff = 0.2f;
    Color color{0.447f, 0.639f, 1, 1};

    void ListFields(engine::FieldVisitor& fields) override;
};

/// Notes where its object lies in a layout.
class UIPathLog : public engine::Component {
public:
    std::string uiPath;

private:
    void OnStart() override { uiPath = GetTransform().GetPathFromRoot(); }
};

/// Which map a preview opens.
class AppMain : public engine::Component {
public:
    int id = 0;
    bool useExtra = false;
    int map_id = 0;

    void ListFields(engine::FieldVisitor& fields) override;
};

/// What a scene texture is used with.
class TextureRelation : public engine::Asset {
public:
    std::vector<engine::Ref<engine::Texture>> textures;
    std::vector<engine::Ref<engine::Material>> materials;
    std::vector<engine::Ref<engine::SceneObject>> objects;
    std::vector<engine::Ref<engine::Mesh>> meshes;

    /// A path inside the application data folder, with "Assets" in place of that folder.
    static std::string FixSavePath(std::string_view path);

    void ListFields(engine::FieldVisitor& fields) override;
};

} // namespace vantor
