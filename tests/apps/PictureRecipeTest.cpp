/*
 * Carries out picture recipes in memory, decodes the image they give and checks single pixels, or
 * expects an error for a recipe that cannot be painted. Paint adds the braces and the "make"
 * member, so a test writes only the members it is about.
 */
#include "base/Error.h"
#include "base/Json.h"
#include "base/Picture.h"
#include "pack/Recipes.h"

#include <gtest/gtest.h>

namespace vantor::pack {
namespace {

Picture Paint(const std::string& members) {
    return DecodePicture(CarryOutRecipe(Json::Parse(R"({"make": "picture", )" + members + "}"), ""));
}

TEST(PictureRecipeTest, PaintsLayersOverOneAnotherFromTheBottomLeft) {
    // The box is given by its centre and size, so at 90 degrees it is a column round x = 5 over
    // the full height. Its alpha of 128 over red leaves 255 - 128 = 127 of the red. Above the
    // hills, which end at y = 10, it keeps its own colour and alpha.
    const Picture picture = Paint(R"("size": [20, 20], "layers": [
        {"hills": [10, 0, 1], "color": "#ff0000"}, {"box": [5, 10, 20, 2], "angle": 90, "color": "#0000ff80"}])");
    EXPECT_EQ(picture.At(15, 2), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(picture.At(5, 2), (Color32{127, 0, 128, 255}));
    EXPECT_EQ(picture.At(5, 17), (Color32{0, 0, 255, 128}));
    EXPECT_EQ(picture.At(15, 17).a, 0);
}

TEST(PictureRecipeTest, ALineIsAStrokeWithABlackOutline) {
    // The stroke reaches 2 from the line and the outline 2 further. Pixel (3, 12) has its centre
    // 2.5 above the line and is black, while (18, 10) is about 8 away and stays clear.
    const Picture picture = Paint(R"("size": [20, 20], "layers": [
        {"line": [0, 10, 10, 10, 10, 20], "radius": 2, "outline": 2, "color": "#ff0000"}])");
    EXPECT_EQ(picture.At(10, 18), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(picture.At(3, 12), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(picture.At(18, 10).a, 0);
}

TEST(PictureRecipeTest, RefusesBadRecipes) {
    for (const char* members : {R"("size": [0, 4])", R"("size": [4, 1e9])", R"("size": [4])",
                                R"("size": [4, 4], "layers": [{"color": "#12345g"}])"})
        EXPECT_THROW(Paint(members), Error) << members;
}

} // namespace
} // namespace vantor::pack
