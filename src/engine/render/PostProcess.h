#pragma once

// The post-processing stack keeps its settings and switches, and draws nothing.

#include "engine/world/FieldVisitor.h"
#include "engine/world/SceneObject.h"

namespace vantor::engine {

class PostProcessProfile final : public Asset {};
class PostProcessResources final : public Asset {};

/// Where a profile applies, and how strongly.
class PostProcessVolume final : public Component {
public:
    bool isGlobal = false;
    float weight = 1;
    float priority = 0;
    Ref<PostProcessProfile> profile;

    void ListFields(FieldVisitor& fields) override {
        fields("isGlobal", isGlobal);
        fields("weight", weight);
        fields("priority", priority);
        fields("profile", profile);
    }
};

/// Which volumes count for the camera on its object.
class PostProcessLayer final : public Component {
public:
    Ref<PostProcessResources> resources;
    Ref<Transform> volumeTrigger;
    LayerMask volumeLayer = 0;

    void ListFields(FieldVisitor& fields) override {
        fields("resources", resources);
        fields("volumeTrigger", volumeTrigger);
        fields("volumeLayer", volumeLayer);
    }
};

} // namespace vantor::engine
