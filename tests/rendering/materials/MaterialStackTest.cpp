/*
 * Checks how a MaterialController stacks materials on one renderer, and how the MaterialManager
 * lends out copies and takes them back. The fixture starts the manager from an in-memory list; the
 * tests switch entries on and off through the controller, then read the result from the renderer's
 * materials, a captured picture or the manager's pool. A Ref turns false once its object is
 * destroyed, and the ownership checks rely on that. Some of those objects go at once, others only
 * after a Step.
 */
#include "engine/render/Texture2D.h"
#include "rendering/materials/MaterialController.h"
#include "rendering/materials/MaterialManager.h"
#include "resources/descriptors/MaterialDesc.h"
#include "resources/descriptors/ShaderRuleDesc.h"
#include "support/Documents.h"
#include "support/PixelTest.h"

namespace vantor {
namespace {

using namespace engine;
using namespace test;

class MaterialStack : public PixelTest {
protected:
    MaterialStack() {
        Documents content;
        content.Add("Additive", BuiltIn::GetShader(BuiltInShader::Additive));
        for (const char* name : {"high", "low", "twin", "shell", "stray"})
            mPackaged = content.Add<Material>(name, R"({"type": "Material", "shader": "Additive"})");
        // High, low and twin compete for slot 0, with low and twin tied at 3. The second entry for
        // high, the empty entry and slot 3 are odd input that must not disturb the rest.
        auto& list = content.Add<MaterialDesc>("list", R"({"type": "MaterialDesc", "mMaterialList": [
            {"material": "high", "slot": 0, "priority": 5}, {"material": "low", "slot": 0, "priority": 3},
            {"material": "twin", "slot": 0, "priority": 3}, {"material": "shell", "slot": 2},
            {"material": "stray", "slot": 3}, {"material": "high", "slot": 1}, {}]})");
        auto& rules = content.Add<ShaderRuleDesc>("rules", R"({"type": "ShaderRuleDesc", "mShaderRuleList": [
            {"shaderName": "Additive", "extendPropList": [{"propertyName": "_MainTex", "propertyType": 0},
                                                          {"propertyName": "_Absent", "propertyType": 2}]}]})");
        mManager.Start(&list, &rules);
        mRenderer->GetOwnMaterial()->SetName("own");
    }

    MaterialController& Stack() { return mRenderer->GetSceneObject().GetOrAddComponent<MaterialController>(); }

    // Joins the names in list order with a space after each, so the expected strings end in a
    // space. Empty entries are skipped.
    std::string Shown() const {
        std::string names;
        for (const Ref<Material>& material : mRenderer->GetSharedMaterials())
            names += material ? material->GetName() + " " : "";
        return names;
    }

    Material* Borrow(std::string_view name) {
        int priority = 0, slot = 0;
        return mManager.CreateMaterial(name, priority, slot);
    }

    MaterialManager& mManager = MaterialManager::Instance();
    Ref<Renderer> mRenderer = AddShape(Primitive::Quad, kRed).GetComponent<Renderer>();
    // The constructor's loop overwrites this on each pass, so it ends up as the last name, stray.
    Ref<Material> mPackaged;
};

// Twin takes the slot from low at equal priority when switched on later, and switching low on
// again does not win it back. After high has come and gone, the tie falls to low. Shell directly
// follows own although it is listed for slot 2 and nothing fills slot 1.
TEST_F(MaterialStack, ASlotGoesToTheHighestPriorityThatIsOn) {
    const struct {
        const char* name;
        bool enable;
        const char* shown;
    } steps[] = {
        {"high", true, "high "},   {"low", true, "high "},        {"high", false, "low "},
        {"twin", true, "twin "},   {"low", true, "twin "},        {"high", true, "high "},
        {"high", false, "low "},   {"twin", false, "low "},       {"low", false, "own "},
        {"unknown", true, "own "}, {"shell", true, "own shell "}, {"stray", true, "own shell "},
    };
    // The loop variable has to be a reference, since its address minus the start of the array
    // gives the step number in the message.
    for (const auto& step : steps) {
        Stack().SetCommonMaterial(step.name, step.enable);
        EXPECT_EQ(Shown(), step.shown) << "step " << &step - steps;
    }
    EXPECT_TRUE(Logged.Has("'stray' is listed for slot 3"));
}

TEST_F(MaterialStack, ACommonMaterialDrawsOverTheOwnAndInheritsFromTheMain) {
    AddCamera();
    mRenderer->GetOwnMaterial()->SetMainTexture(&Create<Texture2D>(Picture{1, 1, {{255, 128, 0, 255}}}));
    mRenderer->GetOwnMaterial()->SetFloat("_Absent", 1);
    Stack().SetCommonMaterial("shell", true);
    Stack().DoCommonMaterialColor("shell", PropertyId("_Color"), 0.1f, 0, 0, 0, 1, 0, 1, 1, 1);
    Step(10);
    // The texture (1, 0.5, 0) tinted red gives (1, 0, 0) from the own material; tinted (0, 1, 1)
    // it gives (0, 0.5, 0) from the shell. The sum shows that both draw and that the shell took
    // over the texture.
    EXPECT_TRUE(IsColor(Capture().At(32, 32), {1, 0.5f, 0}));
    EXPECT_EQ(mRenderer->GetSharedMaterials()[1]->GetFloat("_Absent"), 0);

    const Ref<Material> old = mRenderer->GetSharedMaterial();
    Material& main = Instantiate(*old);
    main.SetMainTexture(&Create<Texture2D>(Picture{1, 1, {{0, 0, 255, 255}}}));
    Stack().SetMainMaterial(&main);
    // The repeated call must not treat the material as its own predecessor and destroy it.
    Stack().SetMainMaterial(&main);
    Step();
    // A blue texture under the own material's red tint is black, so the blue comes from the shell,
    // which has followed the new main material.
    EXPECT_TRUE(IsColor(Capture().At(32, 32), kBlue));
    EXPECT_FALSE(old);
    EXPECT_EQ(mRenderer->GetOwnMaterial(), &main);
}

TEST_F(MaterialStack, CommonMaterialsReturnToThePoolClearedUnlessDestroyed) {
    mRenderer->GetOwnMaterial()->SetMainTexture(&BuiltIn::GetWhiteTexture());
    const auto wearShell = [&] {
        Stack().SetCommonMaterial("shell", true);
        return mRenderer->GetOwnMaterials().back();
    };
    const Ref<Material> first = wearShell();
    Stack().ClearAllMaterial(false);
    EXPECT_EQ(Shown(), "own ");
    EXPECT_EQ(wearShell(), first);
    Stack().ClearAllMaterial(true);
    Step();
    EXPECT_FALSE(first);

    const Ref<Material> second = wearShell(), own = mRenderer->GetSharedMaterial();
    DestroyNow(mRenderer->GetSceneObject());
    EXPECT_FALSE(own);
    // Destroying the object has already given the shell back, so this is a second return of the
    // same material.
    mManager.FreeMaterial(second.Get());
    EXPECT_EQ(Borrow("shell"), &*second);
    EXPECT_FALSE(second->GetMainTexture());
    EXPECT_NE(Borrow("shell"), &*second) << "freed twice, pooled once";
}

TEST_F(MaterialStack, APackagedMaterialIsNeverDestroyedOrPooled) {
    mRenderer->GetSceneObject().SetActive(false);
    Stack().SetMainMaterial(mPackaged.Get());
    EXPECT_EQ(Shown(), "stray ");
    mManager.FreeMaterial(mPackaged.Get());
    DestroyNow(mRenderer->GetSceneObject());

    auto& bare = SceneObject::Create("bare").AddComponent<MaterialController>();
    const Ref<Material> loose = Create<Material>();
    // There is no renderer here, yet the controller still takes ownership of the loose material
    // and destroys it when the next one replaces it.
    bare.SetMainMaterial(loose.Get());
    bare.SetMainMaterial(mPackaged.Get());
    Step();
    EXPECT_EQ(Logged.Count("MaterialController: Main Material Not Exist!"), 2);
    EXPECT_FALSE(loose);
    EXPECT_NE(Borrow("stray"), &*mPackaged);
}

} // namespace
} // namespace vantor
