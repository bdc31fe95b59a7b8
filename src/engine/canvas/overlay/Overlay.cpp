/*
 * Draws labels, buttons, text fields and shapes as they are called and answers from the current
 * frame's input. Stacked controls first take a place from Stack, then draw there, then compare
 * that place with the pointers. No control is remembered between frames: all calls share one
 * State, which holds the stack's height, the last press and the mesh, properties and text layout
 * that each drawing reuses.
 */
#include "engine/canvas/overlay/Overlay.h"

#include "base/Permanent.h"
#include "base/Text.h"
#include "engine/canvas/text/Font.h"
#include "engine/canvas/text/TextLayout.h"
#include "engine/input/Input.h"
#include "engine/render/BuiltIn.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "engine/world/Screen.h"
#include "engine/world/Time.h"

namespace vantor::engine {
namespace {

constexpr float kPadding = 4;
constexpr Color kButtonColor{0.3f, 0.3f, 0.3f, 0.9f};
constexpr Color kFieldColor{0, 0, 0, 0.7f};

struct State {
    Ref<Mesh> mesh;
    PropertyBlock properties;
    TextLayout layout;
    int frame = -1;
    /// How much of the screen's height this frame's stack has taken.
    float stackHeight = 0;
    /// Where the last press began. A control is known only by where it is.
    Vec2 pressPosition{-1};
};

/// At its first use in a frame it starts a new stack and notes where a press began.
State& GetState() {
    static State& state = MakePermanent<State>();
    if (state.frame != Time::GetFrameCount()) {
        state.frame = Time::GetFrameCount();
        state.stackHeight = 0;
        // If several presses begin in one frame, the last in the list counts. The position
        // outlives the frame, as a button needs it at release and a text field for as long as it
        // is being edited.
        for (const Pointer& pointer : Input::GetPointers())
            if (pointer.phase == PointerPhase::Began)
                state.pressPosition = pointer.position;
    }
    return state;
}

// Null if there is neither, so callers have to check.
Font* GetFont() {
    return Font::GetDefault() ? Font::GetDefault() : Font::GetSystem();
}

TextSettings MakeSettings(const Rect& area, const Color& color, Vec2 alignment) {
    return {.look = {Overlay::kFontSize, FontStyle::Normal, ToColor32(color)},
            .alignment = alignment,
            .richText = false,
            .truncate = true,
            .area = area};
}

/// Takes the next place of the stack, with room for the text and some padding.
Rect Stack(std::string_view text) {
    const Vec2 screen(Screen::GetWidth(), Screen::GetHeight());
    const Font* font = GetFont();
    // Four paddings are the margin and the inner padding on both sides. On a screen 1280 wide,
    // text gets up to 1264 and its box ends at 1276.
    const TextSettings settings = MakeSettings({0, 0, screen.x - 4 * kPadding, 0}, kWhite, {});
    // Without a font a control still takes up a square place, so buttons keep working unlabelled.
    Vec2 size = font ? TextLayout::Measure(DecodeUtf8(text), *font, settings) : Vec2(Overlay::kFontSize);
    // However long a text is, what follows it stays within reach.
    size = Vec2(size.x, std::min(size.y, std::floor(screen.y / 2))) + 2 * kPadding;
    // Screen y runs upwards while the stack grows downwards. At a screen height of 720, a first
    // text 20 high makes a box of 28, raises the stack to 32 and puts the bottom at 688, which
    // leaves 4 above the box.
    const float bottom = screen.y - (GetState().stackHeight += size.y + kPadding);
    return {kPadding, bottom, size.x, size.y};
}

Rect WithoutPadding(const Rect& area) {
    return Rect::FromMinMax(area.Min() + kPadding, area.Max() - kPadding);
}

// Hands out the same mesh each time, emptied, so one shape must be drawn before the next is begun.
Mesh& BeginMesh(Topology topology) {
    Ref<Mesh>& mesh = GetState().mesh;
    if (!mesh) {
        mesh = Create<Mesh>();
        mesh->SetHidden(true);
    }
    mesh->Clear();
    mesh->SetTopology(topology);
    return *mesh;
}

// Corners are given as shares of the area, (0, 0) being the bottom left, and the same shares pick
// the texture coordinates. They run clockwise from there.
void AddQuad(Mesh& mesh, const Rect& area, const Rect& uv, Color32 color) {
    const auto corner = [&](Vec2 at) {
        return Vertex{Vec3(area.Min() + area.Size() * at, 0), uv.Min() + uv.Size() * at, color};
    };
    mesh.AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}

void Draw(Mesh& mesh, const Overlay::Brush& brush, Texture* texture = nullptr) {
    PropertyBlock& properties = GetState().properties;
    // Without this, a shape would keep the texture of the label drawn before it.
    properties.Clear();
    if (texture)
        properties.SetTexture("_MainTex", texture);
    Material& material = brush.material ? *brush.material : BuiltIn::GetMaterial(BuiltInShader::Interface);
    Graphics::Draw({.mesh = &mesh, .material = &material, .properties = &properties, .scissor = brush.clip});
}

} // namespace

void Overlay::Label(std::string_view text, const Color& color) {
    Label(WithoutPadding(Stack(text)), text, color);
}

bool Overlay::Button(std::string_view text) {
    const Rect area = Stack(text);
    DrawQuad(area, {kButtonColor});
    Label(WithoutPadding(area), text);
    // The release alone is not enough: a press that began elsewhere and was dragged onto the
    // button leaves pressPosition outside, and the answer is false.
    for (const Pointer& pointer : Input::GetPointers())
        if (pointer.phase == PointerPhase::Ended && area.Contains(pointer.position))
            return area.Contains(GetState().pressPosition);
    return false;
}

// The field draws the text it was given, so what is typed now shows once the caller passes the
// result back in. It stays chosen until a press begins outside its area.
std::string Overlay::TextField(std::string_view text) {
    Rect area = Stack(text);
    // Its width must not follow its text, or deleting would move it away from the press that chose it.
    area.width = std::max(area.width, static_cast<float>(Screen::GetWidth()) / 4);
    DrawQuad(area, {kFieldColor});
    Label(WithoutPadding(area), text);
    if (!area.Contains(GetState().pressPosition))
        return std::string(text);

    // Edited as code points, so that Backspace removes a whole one and not a single byte of its
    // UTF-8 form.
    std::u32string edited = DecodeUtf8(text);
    // Strokes apply in order, so a letter typed and then erased within one frame cancels out.
    for (const Keystroke& stroke : Input::GetKeystrokes()) {
        if (stroke.key == Key::Backspace && !edited.empty())
            edited.pop_back();
        edited += DecodeUtf8(stroke.text);
    }
    return EncodeUtf8(edited);
}

void Overlay::Label(const Rect& area, std::string_view text, const Color& color, Vec2 alignment) {
    Font* font = GetFont();
    if (!font)
        return;
    TextLayout& layout = GetState().layout;
    // Colour goes into the quads here, which is why the drawing below gets an empty brush.
    layout.Build(DecodeUtf8(text), *font, MakeSettings(area, color, alignment));
    Mesh& mesh = BeginMesh(Topology::Triangles);
    for (const TextQuad& quad : layout.GetQuads())
        AddQuad(mesh, quad.area, quad.uv, quad.color);
    Draw(mesh, {}, &font->GetTexture());
}

void Overlay::DrawQuad(const Rect& area, const Brush& brush, const Rect& uv) {
    Mesh& mesh = BeginMesh(Topology::Triangles);
    AddQuad(mesh, area, uv, ToColor32(brush.color));
    Draw(mesh, brush);
}

void Overlay::DrawLine(Vec2 from, Vec2 to, const Brush& brush) {
    Mesh& mesh = BeginMesh(Topology::Lines);
    for (const Vec2& end : {from, to}) {
        // The index is taken before its vertex is appended, so the two ends get 0 and 1.
        mesh.EditIndices().push_back(static_cast<VertexIndex>(mesh.GetVertices().size()));
        mesh.EditVertices().push_back({Vec3(end, 0), {}, ToColor32(brush.color)});
    }
    Draw(mesh, brush);
}

} // namespace vantor::engine
