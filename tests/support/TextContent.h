#pragma once

#include "base/Color.h"
#include "support/TestEngine.h"

namespace vantor {
class EmojiText;
class GpuFont2d;
class UIAtlasDesc;
namespace engine {
class Transform;
}
struct Rect;
} // namespace vantor

namespace vantor::test {

struct PlainSprite {
    std::string name;
    Color color = kWhite;
    int width = 20;
    int height = 20;
};

/// Writes and loads an atlas bundle whose sprites are each of one colour.
UIAtlasDesc& LoadAtlas(TestEngine& engine, std::string_view bundleName, const std::vector<PlainSprite>& sprites);

/// Loads the bundles that an EmojiText looks for, with the sample's shader. Emoji 1 is 30 x 20 and goes red, green,
/// blue; emoji 2 has one yellow frame; emoji 9 is cyan and lies beyond a gap in the ids.
void LoadEmojiBundles(TestEngine& engine);
/// With its child, in the system's font.
EmojiText& AddEmojiText(engine::Transform& parent, const Rect& area, std::string_view content);

/// Combat numbers of type 0, with the sample's shader. Digit d is 10 + d pixels wide and green, the plus is 30 wide and
/// blue, the minus 31, and header 20 is 40 wide and red; all are 16 high. Animation 0 rises one unit and fades in a
/// second, 1 stands still for good, and 2 never shows.
GpuFont2d& AddCombatNumbers(TestEngine& engine);

} // namespace vantor::test
