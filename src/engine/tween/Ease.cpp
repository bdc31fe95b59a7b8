#include "engine/tween/Ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace vantor::engine {
namespace {

using Curve = float (*)(const float&);

/// The "in" curve of each family, in the order of Ease. The other two are made from it by mirroring.
constexpr Curve kFamilies[] = {glm::sineEaseIn,    glm::quadraticEaseIn,   glm::cubicEaseIn,    glm::quarticEaseIn,
                               glm::quinticEaseIn, glm::exponentialEaseIn, glm::circularEaseIn, glm::elasticEaseIn,
                               glm::backEaseIn,    glm::bounceEaseIn};

} // namespace

float ApplyEase(Ease ease, float time) {
    if (!(time > 0))
        return 0;
    if (time >= 1)
        return 1;
    if (ease == Ease::Linear)
        return time;
    if (ease < Ease::InSine || ease > Ease::InOutBounce)
        ease = Ease::OutQuad;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const Curve in = kFamilies[index / 3];
    switch (index % 3) {
    case 0: return in(time);
    case 1: return 1 - in(1 - time);
    default: return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
    }
}

} // namespace vantor::engine
