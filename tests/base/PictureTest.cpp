#include "base/Picture.h"

#include "base/Error.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

/// Red below, translucent blue above.
Picture MakeStripes() {
    Picture picture{16, 32, std::vector<Color32>(16 * 32, {255, 0, 0, 255})};
    std::fill(picture.pixels.begin() + 16 * 16, picture.pixels.end(), Color32{0, 0, 255, 100});
    return picture;
}

TEST(Picture, ComesBackFromBothFormatsTheRightWayUp) {
    const Picture stripes = MakeStripes();
    EXPECT_EQ(DecodePicture(EncodePng(stripes)).pixels, stripes.pixels);
    EXPECT_EQ(DecodePicture(EncodePng(stripes, false)).At(0, 31), (Color32{0, 0, 255, 255}));

    const Picture lossy = DecodePicture(EncodeJpeg(stripes, 500));
    ASSERT_EQ(lossy.height, 32);
    EXPECT_GT(lossy.At(8, 2).r, 240);
    EXPECT_GT(lossy.At(8, 29).b, 240);
}

TEST(Picture, TheFirstRowOfAFileIsTheTopOne) {
    // One column: white above black.
    const Bytes file = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
                        0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x08, 0x00, 0x00, 0x00,
                        0x00, 0xBC, 0xEA, 0xE9, 0xFB, 0x00, 0x00, 0x00, 0x0C, 0x49, 0x44, 0x41, 0x54, 0x78,
                        0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0x00, 0x00, 0x03, 0x01, 0x01, 0x00, 0xC9, 0xFE, 0x92,
                        0xEF, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    const Picture picture = DecodePicture(file);
    EXPECT_EQ(picture.pixels, (std::vector<Color32>{{0, 0, 0, 255}, {255, 255, 255, 255}}));
}

TEST(Picture, RefusesWhatIsDamagedOrTooLarge) {
    for (const Bytes& file : {EncodePng(MakeStripes()), EncodeJpeg(MakeStripes(), 90)})
        for (const std::size_t length : {std::size_t{0}, std::size_t{4}, file.size() / 2, file.size() - 20})
            EXPECT_THROW(DecodePicture(ByteView(file).first(length)), Error) << length;
    const Picture wide{Picture::kMaxSide + 1, 1, std::vector<Color32>(Picture::kMaxSide + 1)};
    EXPECT_THROW(DecodePicture(EncodePng(wide)), Error);
    EXPECT_THROW(EncodePng({2, 2}), Error);
}

} // namespace
} // namespace vantor
