#pragma once

#include "base/LiveList.h"

namespace vantor::engine {

class Camera;
class DrawList;

/// Something other than a renderer that has draws for cameras, such as a canvas. While it is listed, each camera
/// asks it at each render, also when rendering by hand.
class DrawSource {
public:
    static LiveList<DrawSource>& GetAll();

    /// Checks the camera's culling mask itself. It must not run scripts, destroy anything or render a camera.
    virtual void CollectDraws(const Camera& camera, DrawList& draws) = 0;

protected:
    DrawSource() = default;
    virtual ~DrawSource() { SetDrawing(false); }

    /// Joins or leaves the list; a component does so in OnEnable and OnDisable.
    void SetDrawing(bool drawing) { drawing ? GetAll().Add(*this, mEntry) : GetAll().Remove(mEntry); }

private:
    LiveListEntry mEntry;
};

} // namespace vantor::engine
