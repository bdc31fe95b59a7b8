/*
 * Draws one quad with shaders compiled from text and judges each feature by the colour in the
 * middle of the captured picture. Show puts a new material on the fixture's renderer, and Center
 * captures a frame and reads one pixel, so a change to a material, the globals or the camera shows
 * only at the next Center. The globals, render settings and statistics are singletons reached
 * through Get, apart from the material under test. Expected colours are worked out from the shader
 * text, with black where nothing is drawn.
 */
#include "base/Error.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/world/ObjectReader.h"
#include "support/PixelTest.h"

#include <gmock/gmock.h>

namespace vantor::engine {
namespace {

using namespace test;

class Shaders : public PixelTest {
protected:
    /// Shows a shader that has its vertex stage already.
    Material& Show(const std::string& text) {
        Material& material =
            MakeMaterial("#pragma vertex\nvoid main() { gl_Position = ObjectToClip(aPosition); }\n" + text);
        mRenderer.SetSharedMaterial(&material);
        return material;
    }
    Color32 Center() { return Capture().At(32, 32); }

    Camera& mCamera = AddCamera();
    Renderer& mRenderer = *AddShape(Primitive::Quad, kWhite).GetComponent<Renderer>();
    ShaderGlobals& mGlobals = ShaderGlobals::Get();
};

TEST_F(Shaders, AUniformComesFromTheBlockThenTheMaterialThenTheGlobals) {
    Material& material = Show(R"(
        #pragma property _Blue 1
        #pragma fragment
        uniform float _Red, _Blue;
        uniform int _Green;
        void main() { oColor = vec4(_Red, float(_Green) / 4.0, _Blue, 1); })");
    EXPECT_TRUE(material.HasProperty("_Green"));
    EXPECT_FALSE(material.HasProperty("_Other"));
    // Nothing is set yet: _Red and _Green read as 0, and _Blue takes its declared default of 1.
    EXPECT_TRUE(IsColor(Center(), kBlue));
    mGlobals.properties.SetFloat("_Red", 0.2f);
    mGlobals.properties.SetInt("_Green", 1);
    mGlobals.properties.SetFloat("_Blue", 0);
    // Red is the global 0.2 and green is 1 / 4 = 0.25. The global 0 for _Blue loses, because the
    // declared default already gives the material a value.
    EXPECT_TRUE(IsColor(Center(), {0.2f, 0.25f, 1}));
    material.SetFloat("_Red", 0.5f);
    EXPECT_TRUE(IsColor(Center(), {0.5f, 0.25f, 1}));
    mRenderer.EditPropertyBlock().SetFloat("_Red", 0.8f);
    EXPECT_TRUE(IsColor(Center(), {0.8f, 0.25f, 1}));
}

TEST_F(Shaders, KeywordsOfTheMaterialAndTheGlobalsChooseTheVariant) {
    Material& material = Show(R"(
        #pragma fragment
        void main() {
            oColor = vec4(0, 0, 0, 1);
        #ifdef WET
            oColor.r = 1.0;
        #endif
        #if defined(WET) && defined(COLD)
            oColor.g = 1.0;
        #endif
        })");
    material.EnableKeyword("WET");
    // COLD is still off, so only the first block adds its channel.
    EXPECT_TRUE(IsColor(Center(), kRed));
    mGlobals.keywords.Enable("COLD");
    EXPECT_TRUE(IsColor(Center(), {1, 1, 0}));
    material.DisableKeyword("WET");
    // COLD alone changes nothing, since both blocks need WET.
    EXPECT_TRUE(IsColor(Center(), kBlack));
}

TEST_F(Shaders, HeightFogReachesOnlyTheShadersThatApplyFog) {
    RenderSettings::Get().fogColor = kBlue;
    mGlobals.properties.SetVector("_HeightFogParam", {1, 0, 0, 0});
    Show("#pragma fragment\nvoid main() { oColor = vec4(1, 0, 0, 1); }");
    // This draw builds the variant without the keyword before the count is taken; otherwise
    // building it would raise the count later.
    Center();
    const int gpuObjects = RenderStats::Get().gpuObjects;
    mGlobals.keywords.Enable("SKARN_HEIGHT_FOG");
    EXPECT_TRUE(IsColor(Center(), kRed));
    EXPECT_EQ(RenderStats::Get().gpuObjects, gpuObjects) << "a variant for a keyword that changes nothing";

    // The shaded point lies 50 units from the camera along z, where the fog hides the surface
    // colour completely. With the keyword off, ApplyFog returns its colour unchanged.
    Show("#pragma fragment\nvoid main() { oColor = vec4(ApplyFog(vec3(1, 0, 0), uCameraPosition + vec3(0, 0, 50)), 1); "
         "}");
    EXPECT_TRUE(IsColor(Center(), kBlue));
    mGlobals.keywords.Disable("SKARN_HEIGHT_FOG");
    EXPECT_TRUE(IsColor(Center(), kRed));
}

TEST_F(Shaders, TheLevelOfDetailChoosesTheTechniqueWhosePassesAllDraw) {
    Material& material = Show(R"(
        #pragma technique 400
        #pragma pass
        #pragma fragment
        void main() { oColor = vec4(1, 0, 0, 1); }
        #pragma pass
        #pragma blend One One
        #pragma fragment
        void main() { oColor = vec4(0, 1, 0, 1); }
        #pragma technique 200
        #pragma fragment
        void main() { oColor = vec4(0, 0, 1, 1); })");
    // The second pass adds green to the red of the first, which gives yellow.
    EXPECT_TRUE(IsColor(Center(), {1, 1, 0}));
    // Naming pass 0 draws that pass alone, so the screen is red and not yellow.
    Graphics::Blit(nullptr, nullptr, &material, 0);
    EXPECT_TRUE(IsColor(Graphics::ReadScreen().At(1, 1), kRed));
    // A limit of 300 rules out the technique of 400 and leaves the one of 200.
    material.GetShader()->SetMaximumLod(300);
    EXPECT_TRUE(IsColor(Center(), kBlue));
    // The global limit holds as well as the shader's own: 100 is below both techniques, so the
    // quad is not drawn.
    mGlobals.maximumLod = 100;
    EXPECT_TRUE(IsColor(Center(), kBlack));
}

TEST_F(Shaders, AReplacementMatchesByTagAndSeesTheObjectsProperties) {
    Shader& replacement = *Show(R"(
        #pragma tag RenderType Opaque
        #pragma fragment
        uniform vec4 _Color;
        void main() { oColor = _Color.gbra; })")
                               .GetShader();
    // The front quad now has a material whose tag does not match, while the red quad one unit
    // behind it still has one that does.
    mRenderer.SetSharedMaterial(&BuiltIn::GetMaterial(BuiltInShader::UnlitTransparent));
    AddShape(Primitive::Quad, kRed, {0, 0, 1});
    mCamera.SetReplacementShader(&replacement, "RenderType");
    // Only the red quad is drawn: (1, 0, 0, 1) read as gbra is (0, 0, 1, 1).
    EXPECT_TRUE(IsColor(Center(), kBlue));
    mCamera.SetReplacementShader(&replacement);
    // Without a tag name the front quad is replaced too and covers the red one; white stays white
    // in any order of channels.
    EXPECT_TRUE(IsColor(Center(), kWhite));
}

TEST_F(Shaders, OneThatDoesNotCompileIsLoggedOnceWithItsLineAndDrawsMagenta) {
    Shader& shader = *Show("#pragma name Bad/One\n#pragma fragment\n\nvoid main() { oColor = nonsense; }").GetShader();
    Step(3);
    EXPECT_TRUE(IsColor(Center(), {1, 0, 1}));
    EXPECT_FALSE(shader.IsSupported());
    EXPECT_EQ(Logged.Count("'Bad/One' does not compile: fragment stage: 0:6("), 1);
    EXPECT_EQ(Shader::Find("Bad/One"), &shader);
    for (const char* name : {"Interface", "Unlit", "UnlitTransparent", "Additive", "Lit", "Sky", "Copy", "Error"})
        EXPECT_TRUE(Shader::Find(name)->IsSupported()) << name;
}

TEST_F(Shaders, BadPragmasAreRefused) {
    for (const auto& [text, complaint] :
         std::vector<std::pair<const char*, const char*>>{{"\n#pragma blend One", "line 2"},
                                                          {"#pragma cull sideways", "'sideways'"},
                                                          {"#pragma property _A one", "'one' is not a number"},
                                                          {"#pragma vertex", "lacks"}})
        EXPECT_THAT([text = text] { Create<Shader>(text); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(complaint)));
}

TEST_F(Shaders, AMaterialIsReadFromItsDocument) {
    const Json document = Json::Parse(R"({"type": "Material", "shader": "Unlit", "keywords": ["WET"], "renderQueue": 7,
        "floats": [{"name": "_Gloss", "value": 2}], "colors": [{"name": "_Color", "value": [0, 1, 0, 1]}],
        "textures": [{"name": "_MainTex", "value": "white"}]})");
    ObjectReader reader(document, "moss");
    // The names "Unlit" and "white" in the document are resolved through BuiltIn::Find. The white
    // texture leaves the green of _Color as it is.
    reader.ReadFields(BuiltIn::Find);
    Material& material = *Cast<Material>(&reader.GetObject());
    mRenderer.SetSharedMaterial(&material);
    EXPECT_TRUE(IsColor(Center(), kGreen));
    EXPECT_TRUE(material.IsKeywordEnabled("WET"));
    EXPECT_EQ(material.GetFloat("_Gloss"), 2);
    EXPECT_EQ(material.GetRenderQueue(), 7);
    EXPECT_TRUE(material.GetMainTexture());
}

} // namespace
} // namespace vantor::engine
