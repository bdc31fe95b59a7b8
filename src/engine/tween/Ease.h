#pragma once

namespace vantor::engine {

/// How a tween's value moves over its time. Scripts pass the numbers, so the order is fixed: after Linear (1), each
/// family has three in a row.
// clang-format off
enum class Ease {
    Default,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// How far the value has come when `time` (0..1) has passed: exactly 0 and 1 at the ends, and beyond them in between
/// for the elastic and back families. Default, like any number that names no ease, is OutQuad.
float ApplyEase(Ease ease, float time);

} // namespace vantor::engine
