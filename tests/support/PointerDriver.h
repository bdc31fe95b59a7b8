#pragma once

#include "engine/input/Input.h"
#include "support/TestEngine.h"

namespace vantor::test {

/// Plays the mouse or one finger through the engine's real input. Each act steps the frame that takes it in.
class PointerDriver {
public:
    explicit PointerDriver(TestEngine& engine, int id = engine::Pointer::kMouseId) : mEngine(engine), mId(id) {}

    void Down(Vec2 position) { Act(engine::Input::PostPointerDown, position); }
    void MoveTo(Vec2 position) { Act(engine::Input::PostPointerMove, position); }
    void Up() { Act(engine::Input::PostPointerUp, mPosition); }

    void Click(Vec2 position) {
        Down(position);
        Up();
    }

    void Drag(Vec2 from, Vec2 to) {
        Down(from);
        MoveTo((from + to) * 0.5f);
        MoveTo(to);
        Up();
    }

    void PressKey(engine::Key key) {
        engine::Input::PostKey(key, true);
        engine::Input::PostKey(key, false);
        mEngine.Step();
    }

private:
    void Act(void (*post)(int, Vec2), Vec2 position) {
        mPosition = position;
        post(mId, position);
        mEngine.Step();
    }

    TestEngine& mEngine;
    int mId;
    Vec2 mPosition;
};

} // namespace vantor::test
