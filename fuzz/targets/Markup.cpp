// What other players write, in each of the text widgets: through its markup and layout to its mesh, and then clicked.
// The first byte chooses the widget and the second its settings.

#include "Driver.h"
#include "engine/canvas/events/PointerEvent.h"
#include "engine/canvas/graphics/Shadow.h"
#include "engine/canvas/text/MeshText.h"
#include "resources/descriptors/UIAtlasDesc.h"
#include "support/TextBuilder.h"
#include "support/TextContent.h"
#include "ui/text/EmojiText.h"
#include "ui/text/ImageText.h"
#include "ui/text/LinkImageText.h"
#include "ui/text/TextSpacing.h"
#include "ui/text/TextVerticalGradientColor.h"
#include "ui/text/VirticalText.h"

#include <bitset>

namespace vantor::fuzz {

using namespace engine;

namespace {

constexpr Rect kArea{0, 0, 150, 60};

UIAtlasDesc& LoadContent() {
    test::LoadEmojiBundles(GetClient());
    return test::LoadAtlas(GetClient(), "glyphs.ab", {{"0"}, {"1"}, {"+"}, {"字"}});
}

// The remainder makes every byte valid: 7 gives 2, a LinkImageText, and 4 falls to the default.
Text& AddText(Transform& canvas, int kind, std::string_view content) {
    switch (kind % 5) {
    case 0: return test::AddText(canvas, kArea, content);
    case 1: return test::AddEmojiText(canvas, kArea, content);
    case 2: return test::AddText<LinkImageText>(canvas, kArea, content);
    case 3: return test::AddText<VirticalText>(canvas, kArea, content);
    default: return test::AddText<MeshText>(canvas, kArea, content);
    }
}

// One bit for each setting, so any byte is a valid combination. For example, 0x60 sets bits 6 and
// 5: rich text and wrapping, aligned to the upper left, without truncation or effects. Effects
// chosen together are added in a fixed order.
void Configure(Text& text, std::bitset<8> settings) {
    text.SetRichText(settings[6]);
    text.SetWrap(settings[5]);
    text.SetTruncate(settings[4]);
    text.SetAlignment(settings[3] ? Alignment::MiddleCenter : Alignment::UpperLeft);
    if (settings[2])
        test::AddTo<TextSpacing>(text);
    if (settings[1])
        test::AddTo<TextVerticalGradientColor>(text);
    if (settings[0])
        test::AddTo<Outline>(text);
}

} // namespace

void Run(ByteView input) {
    // Loaded on the first input and kept for all later ones.
    static UIAtlasDesc& glyphs = LoadContent();
    // Both leading bytes are needed below, and substr(2) would throw on anything shorter.
    if (input.size() < 2)
        return;
    const std::string_view content = AsText(input).substr(2);

    RectTransform& canvas = test::AddOverlayCanvas();
    Text& text = AddText(canvas, input[0], content);
    Configure(text, input[1]);
    // This widget gets the same content whatever kind was chosen, so each input exercises two
    // widgets.
    auto& spelt = test::AddWidget<ImageText>(canvas, kArea);
    spelt.SetAtlasDesc(&glyphs);
    spelt.SetText(content);
    // The step comes before the checks, so that they see the widgets after a frame has run.
    GetClient().Step();

    // The sum is finite only if both sizes are, since an infinity or NaN in either carries over.
    Require(std::isfinite(text.GetPreferredWidth() + text.GetPreferredHeight()));
    const CanvasMesh& mesh = text.GetMesh();
    // An index past the vertices would have a renderer read outside the mesh.
    for (const auto index : mesh.indices)
        Require(index < mesh.vertices.size());
    PointerEvent click{.position = {10, 50}};
    if (auto* handler = Cast<PointerClickHandler>(&text))
        handler->OnPointerClick(click);
    // Takes the canvas and its widgets away but leaves the glyph atlas, which the next input uses
    // again.
    DestroyNow(canvas.GetSceneObject());
}

} // namespace vantor::fuzz
