/*
 * Encodes small pictures, damages or relabels some of the files, and checks what DecodePicture
 * makes of them. PngKind writes PNG files directly through libpng and works out separately what
 * their pixels should decode to, so the decoder is not merely compared with EncodePng. A Picture
 * keeps its bottom row first while PNG files start at the top, so comparisons turn the row number
 * round. The JPEG tests start from EncodeJpeg or from TurboJPEG itself. Refusals are told apart by
 * how the Error's message begins.
 */
#include "base/Picture.h"

#include "base/Error.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <png.h>
#include <turbojpeg.h>
#include <zlib.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace vantor {
namespace {

/// Red below, translucent blue above.
Picture MakeStripes() {
    Picture picture{16, 32, std::vector<Color32>(16 * 32, {255, 0, 0, 255})};
    // Pixels go row by row from the bottom, so index 16 * 16 is the start of row 16, the first of
    // the upper half.
    std::fill(picture.pixels.begin() + 16 * 16, picture.pixels.end(), Color32{0, 0, 255, 100});
    return picture;
}

/// How a PNG file stores its pixels. A keyed file has a tRNS chunk: alpha for each palette entry, or else one
/// colour that is transparent.
struct PngKind {
    const char* name;
    int colorType;
    int depth;
    bool interlaced = false;
    bool keyed = false;

    // The largest sample: 1 at depth 1, 255 at depth 8, 65535 at depth 16. It also serves as the
    // bit mask in GetSample.
    int GetMax() const { return (1 << depth) - 1; }
    // A palette image falls under the default: its one channel is the index.
    int GetChannels() const {
        switch (colorType) {
        case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
        case PNG_COLOR_TYPE_RGB: return 3;
        case PNG_COLOR_TYPE_RGBA: return 4;
        default: return 1;
        }
    }
    /// A sample of the file's row y, varied in every bit, the low byte of 16-bit samples too.
    int GetSample(int x, int y, int channel) const {
        // An index has to stay within the palette that Write makes, which has 1 << depth entries.
        if (colorType == PNG_COLOR_TYPE_PALETTE)
            return (x + 3 * y) % (1 << depth);
        return (x * 2311 + y * 733 + channel * 4099 + x * y * 17) & GetMax();
    }
    static Color32 GetPaletteEntry(int index) {
        // The casts wrap at 256, which keeps the entries varied. Index 3 gives 111, 278 - 256 =
        // 22, 168 and an alpha of 90.
        return {static_cast<std::uint8_t>(index * 37), static_cast<std::uint8_t>(index * 91 + 5),
                static_cast<std::uint8_t>(index * 53 + 9), static_cast<std::uint8_t>(index * 29 + 3)};
    }

    /// What the pixel should decode to, the key being the colour of pixel (1, 0).
    Color32 GetExpected(int x, int y) const {
        if (colorType == PNG_COLOR_TYPE_PALETTE) {
            Color32 entry = GetPaletteEntry(GetSample(x, y, 0));
            // The entry's alpha reaches the file only through the tRNS chunk, so without one the
            // colour is opaque.
            entry.a = keyed ? entry.a : 255;
            return entry;
        }
        // Scales a sample to 0..255, rounding to the nearest. At depth 2 a sample of 2 gives (2 *
        // 255 + 1) / 3 = 170. At depth 16 the largest product is about 16.7 million, well within
        // an int.
        const auto scale = [&](int channel) {
            return static_cast<std::uint8_t>((GetSample(x, y, channel) * 255 + GetMax() / 2) / GetMax());
        };
        const bool isGrey = colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA;
        Color32 color = isGrey ? Color32{scale(0), scale(0), scale(0)} : Color32{scale(0), scale(1), scale(2)};
        if (colorType == PNG_COLOR_TYPE_GRAY_ALPHA || colorType == PNG_COLOR_TYPE_RGBA)
            color.a = scale(GetChannels() - 1);
        // The key matches only if every channel does, and at the file's full depth. Comparing the
        // scaled 8-bit values instead would make 16-bit pixels transparent that merely lie close
        // to the key.
        bool isKey = keyed;
        for (int channel = 0; channel < GetChannels(); ++channel)
            isKey = isKey && GetSample(x, y, channel) == GetSample(1, 0, channel);
        color.a = isKey ? 0 : color.a;
        return color;
    }

    // Builds the file in memory. The header, palette and transparency have to be set before
    // png_write_info, which writes them out, and the pixels follow. No error handlers are given,
    // so libpng's defaults apply.
    Bytes Write(int width, int height) const {
        Bytes file;
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        png_set_write_fn(
            png, &file,
            [](png_structp png, png_bytep data, std::size_t size) {
                // The pointer is the `&file` handed to png_set_write_fn. libpng calls this many
                // times, and each piece is added at the end.
                auto& out = *static_cast<Bytes*>(png_get_io_ptr(png));
                out.insert(out.end(), data, data + size);
            },
            nullptr);
        png_set_IHDR(png, info, width, height, depth, colorType, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        std::vector<png_color> palette;
        Bytes alphas;
        // The colour type is part of the loop's condition, so for other kinds both lists stay
        // empty and no palette is set.
        for (int index = 0; colorType == PNG_COLOR_TYPE_PALETTE && index < 1 << depth; ++index) {
            const Color32 entry = GetPaletteEntry(index);
            palette.push_back({entry.r, entry.g, entry.b});
            alphas.push_back(entry.a);
        }
        if (!palette.empty())
            png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
        const auto key = [&](int channel) { return static_cast<png_uint_16>(GetSample(1, 0, channel)); };
        // The fields are index, red, green, blue and grey, which is why key(0) appears twice.
        // libpng takes the alphas for a palette image and this colour for a grey or RGB one, so
        // both can be passed at once.
        png_color_16 keyColor{0, key(0), key(1), key(2), key(0)};
        if (keyed)
            png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), &keyColor);

        // Samples are packed from the high bit, and 16-bit ones are big-endian.
        std::vector<Bytes> rows(height, Bytes((width * GetChannels() * depth + 7) / 8));
        // `bit` counts from the start of the row and runs on across channels and pixels. Each row
        // starts at a whole byte: 19 samples of 4 bits are 76 bits and take 10 bytes.
        for (int y = 0; y < height; ++y)
            for (int x = 0, bit = 0; x < width; ++x)
                for (int channel = 0; channel < GetChannels(); ++channel, bit += depth) {
                    const int sample = GetSample(x, y, channel);
                    if (depth == 16) {
                        rows[y][bit / 8] = static_cast<std::uint8_t>(sample >> 8);
                        rows[y][bit / 8 + 1] = static_cast<std::uint8_t>(sample);
                    } else {
                        // At depth 2 the sample at bit 2 is shifted by 8 - 2 - 2 = 4, into the
                        // second highest pair of bits. The row starts as zeros, so OR is enough to
                        // join neighbours.
                        rows[y][bit / 8] |= static_cast<std::uint8_t>(sample << (8 - depth - bit % 8));
                    }
                }
        std::vector<png_bytep> rowPointers;
        for (Bytes& row : rows)
            rowPointers.push_back(row.data());
        png_write_info(png, info);
        // Takes complete rows for interlaced files too, as libpng splits them into the Adam7
        // passes itself.
        png_write_image(png, rowPointers.data());
        png_write_end(png, nullptr);
        png_destroy_write_struct(&png, &info);
        return file;
    }
};

TEST(Picture, EveryKindOfPngDecodesToItsOwnPixels) {
    const PngKind kinds[] = {
        {"RGBA 16 interlaced", PNG_COLOR_TYPE_RGBA, 16, true},
        {"RGBA 16", PNG_COLOR_TYPE_RGBA, 16},
        {"RGB 16 interlaced keyed", PNG_COLOR_TYPE_RGB, 16, true, true},
        {"grey 16 interlaced", PNG_COLOR_TYPE_GRAY, 16, true},
        {"grey and alpha 16 interlaced", PNG_COLOR_TYPE_GRAY_ALPHA, 16, true},
        {"grey and alpha 8", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
        {"grey 8 keyed", PNG_COLOR_TYPE_GRAY, 8, false, true},
        {"grey 4 interlaced keyed", PNG_COLOR_TYPE_GRAY, 4, true, true},
        {"grey 2", PNG_COLOR_TYPE_GRAY, 2},
        {"grey 1 interlaced", PNG_COLOR_TYPE_GRAY, 1, true},
        {"palette 8 keyed", PNG_COLOR_TYPE_PALETTE, 8, false, true},
        {"palette 4 interlaced keyed", PNG_COLOR_TYPE_PALETTE, 4, true, true},
        {"palette 2", PNG_COLOR_TYPE_PALETTE, 2},
        {"RGB 8 interlaced keyed", PNG_COLOR_TYPE_RGB, 8, true, true},
        {"RGBA 8 interlaced", PNG_COLOR_TYPE_RGBA, 8, true},
    };
    // Odd sides leave the interlacing passes partly filled.
    constexpr int kWidth = 19, kHeight = 13;
    for (const PngKind& kind : kinds) {
        const Picture picture = DecodePicture(kind.Write(kWidth, kHeight));
        ASSERT_EQ(picture.width, kWidth) << kind.name;
        ASSERT_EQ(picture.height, kHeight) << kind.name;
        // Mismatches are counted, so that a kind that decodes wrongly fails once and not for up to
        // 19 * 13 = 247 pixels.
        int wrong = 0;
        // The file's row 0 is its top one, which the Picture holds as row 12.
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                wrong += picture.At(x, kHeight - 1 - y) != kind.GetExpected(x, y);
        EXPECT_EQ(wrong, 0) << kind.name;
    }
}

TEST(Picture, ComesBackFromBothFormatsTheRightWayUp) {
    const Picture stripes = MakeStripes();
    // The upper stripe has an alpha of 100, so equality here also shows that translucent pixels
    // keep their colour and alpha.
    EXPECT_EQ(DecodePicture(EncodePng(stripes)).pixels, stripes.pixels);
    // With false as its second argument EncodePng drops the alpha, and the translucent blue comes
    // back opaque.
    EXPECT_EQ(DecodePicture(EncodePng(stripes, false)).At(0, 31), (Color32{0, 0, 255, 255}));

    // JPEG quality ends at 100; a larger number must still give a usable file.
    const Picture lossy = DecodePicture(EncodeJpeg(stripes, 500));
    ASSERT_EQ(lossy.height, 32);
    // JPEG is lossy, so the colours are only roughly compared, at rows well away from the edge
    // between the stripes at row 16.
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
    // The black row is the file's last and so comes first in `pixels`.
    const Picture picture = DecodePicture(file);
    EXPECT_EQ(picture.pixels, (std::vector<Color32>{{0, 0, 0, 255}, {255, 255, 255, 255}}));
}

TEST(Picture, ACmykJpegComesOutInItsColours) {
    // Inks as CMYK JPEGs store them, inverted: 255 is no ink. Red below, blue in the middle, half black above.
    constexpr int kWidth = 16, kHeight = 48;
    Bytes inks;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // In the order cyan, magenta, yellow, black: 255, 0, 0, 255 is full magenta and
            // yellow, which makes red. In the last, only black is laid on, at about half, which
            // makes a grey of 128.
            const std::array<std::uint8_t, 4> ink = y < 16   ? std::array<std::uint8_t, 4>{255, 0, 0, 255}
                                                    : y < 32 ? std::array<std::uint8_t, 4>{0, 0, 255, 255}
                                                             : std::array<std::uint8_t, 4>{255, 255, 255, 128};
            inks.insert(inks.end(), ink.begin(), ink.end());
        }
    const tjhandle codec = tjInitCompress();
    unsigned char* file = nullptr;
    unsigned long size = 0;
    ASSERT_EQ(
        tjCompress2(codec, inks.data(), kWidth, 0, kHeight, TJPF_CMYK, &file, &size, TJSAMP_444, 95, TJFLAG_BOTTOMUP),
        0)
        << tjGetErrorStr2(codec);
    // The buffer belongs to TurboJPEG, so it is copied before tjFree releases it.
    const Bytes jpeg(file, file + size);
    tjFree(file);
    tjDestroy(codec);

    const Picture picture = DecodePicture(jpeg);
    ASSERT_EQ(picture.width, kWidth);
    // Allows for the loss of compression, but not in alpha: a CMYK file has none, so the picture
    // must be opaque.
    const auto near = [](Color32 found, Color32 expected) {
        return std::abs(found.r - expected.r) < 8 && std::abs(found.g - expected.g) < 8 &&
               std::abs(found.b - expected.b) < 8 && found.a == 255;
    };
    EXPECT_PRED2(near, picture.At(8, 4), (Color32{255, 0, 0, 255}));
    EXPECT_PRED2(near, picture.At(8, 24), (Color32{0, 0, 255, 255}));
    EXPECT_PRED2(near, picture.At(8, 44), (Color32{128, 128, 128, 255}));
}

/// Where a marker starts, or the end if there is none.
std::size_t FindMarker(const Bytes& file, std::uint8_t marker) {
    // The braces make a string of these two characters. Parentheses would choose the constructor
    // that takes a count and a character.
    const std::size_t at = AsText(file).find(std::string{'\xFF', static_cast<char>(marker)});
    return at == std::string_view::npos ? file.size() : at;
}

TEST(Picture, AJpegThatLibjpegOnlyWarnsAboutIsShownWithOneWarning) {
    const Bytes whole = EncodeJpeg(MakeStripes(), 90);
    const Picture intact = DecodePicture(whole);
    const std::size_t scan = FindMarker(whole, 0xDA);
    ASSERT_LT(scan, whole.size());
    // The two bytes after the marker hold the length of the scan header, high byte first, and
    // count themselves. For 00 0C the scan data starts at scan + 2 + 12. The bytes just before it
    // end the header, and two of the cases change those.
    const std::size_t scanData = scan + 2 + (whole[scan + 2] << 8 | whole[scan + 3]);
    // Each change is made to a fresh copy, so offsets found in the intact file hold and damage
    // does not add up.
    const auto changed = [&](auto change) {
        Bytes file = whole;
        change(file);
        return file;
    };
    struct Case {
        const char* name;
        Bytes file;
        /// Empty if the picture is shown; else how the refusal begins.
        std::string_view refusal = {};
        /// Whether the damage leaves the pixels as they were.
        bool keepsPixels = true;
    };
    const Case cases[] = {
        {"without its end marker", changed([](Bytes& file) { file.resize(file.size() - 2); })},
        {"without the last byte of its end marker", changed([](Bytes& file) { file.pop_back(); })},
        {"a stray byte before the tables",
         changed([&](Bytes& file) { file.insert(file.begin() + FindMarker(file, 0xDB), 0x42); })},
        {"a stray byte before the scan", changed([&](Bytes& file) { file.insert(file.begin() + scan, 0x42); })},
        {"a spectral range a baseline scan has no use for", changed([&](Bytes& file) { file[scanData - 2] = 10; })},
        {"successive approximation in a baseline scan", changed([&](Bytes& file) { file[scanData - 1] = 0x11; })},
        {"scan data damaged in a whole file",
         changed([&](Bytes& file) { file[scanData + (file.size() - scanData) / 2] ^= 0x5A; }),
         {},
         false},
        {"half its scan missing", changed([&](Bytes& file) { file.resize(scanData + (file.size() - scanData) / 2); }),
         "bad JPEG: the file ends before the last of its pixels"},
        {"half its scan missing and a made-up end marker",
         changed([&](Bytes& file) {
             // Cut at the same place as in the case before, which is refused. With an end marker
             // after the cut, the file is shown with a warning instead, though its pixels differ.
             file.resize(scanData + (file.size() - scanData) / 2);
             file.insert(file.end(), {0xFF, 0xD9});
         }),
         {},
         false},
    };
    for (const Case& test : cases) {
        // A new capture for each case, so that the counts below belong to that file alone.
        const test::LogCapture log;
        try {
            const Picture picture = DecodePicture(test.file);
            EXPECT_TRUE(test.refusal.empty()) << test.name;
            ASSERT_EQ(picture.width, intact.width) << test.name;
            ASSERT_EQ(picture.height, intact.height) << test.name;
            EXPECT_TRUE(!test.keepsPixels || picture.pixels == intact.pixels) << test.name;
            // Exactly one warning for a file, however often libjpeg complains while it decodes it.
            EXPECT_EQ(log.Count("JPEG", Severity::Warning), 1) << test.name;
        } catch (const Error& error) {
            EXPECT_FALSE(test.refusal.empty()) << test.name << ": " << error.what();
            EXPECT_TRUE(std::string_view(error.what()).starts_with(test.refusal)) << test.name << ": " << error.what();
            // A refusal is told by the exception alone and is not logged as well.
            EXPECT_EQ(log.Count("JPEG"), 0) << test.name;
        }
    }
}

TEST(Picture, AFileCutAnywhereIsRefusedForWhatIsWrongWithIt) {
    // Neither format needs its end marker once its pixels are whole.
    constexpr std::size_t kPngEnd = 12, kJpegEnd = 2;
    // The numbers are the sizes of what ends each file: an empty PNG IEND chunk is 4 bytes of
    // length, 4 of type and 4 of checksum, and the JPEG end marker is 2 bytes.
    const std::tuple<Bytes, std::size_t, std::string_view> files[] = {
        {EncodePng(MakeStripes()), kPngEnd, "bad PNG: the file ends early"},
        {EncodeJpeg(MakeStripes(), 90), kJpegEnd, "bad JPEG: the file ends"}};
    for (const auto& [file, unneeded, complaint] : files)
        for (std::size_t length = 4; length < file.size() - unneeded; ++length)
            try {
                DecodePicture(ByteView(file).first(length));
                ADD_FAILURE() << complaint << length;
            } catch (const Error& error) {
                EXPECT_TRUE(std::string_view(error.what()).starts_with(complaint)) << length << ": " << error.what();
            }
}

TEST(Picture, ASizeThatIsOnlyClaimedTakesNoMemory) {
    // Reads the number after "VmPeak:", the largest address space the process has had so far, in
    // kB. As a peak it does not fall again, so memory taken and given back during the decoding
    // still shows. It needs Linux's /proc.
    const auto readPeakKilobytes = [] {
        std::ifstream status("/proc/self/status");
        for (std::string word; status >> word && word != "VmPeak:";) {
        }
        return *std::istream_iterator<std::int64_t>(status);
    };
    // Headers that say 8000 x 8000, before the pixels of 16 x 32.
    const auto claimLargeSize = [](Bytes file, std::size_t height, std::size_t width) {
        // Both formats store these numbers high byte first: 8000 is 0x1F40, so the bytes are 1F
        // and 40.
        for (const std::size_t at : {height, width}) {
            file[at] = 8000 >> 8;
            file[at + 1] = 8000 & 0xFF;
        }
        return file;
    };
    // PNG sizes are 4 bytes wide, the width at 16 and the height at 20. Only their low halves are
    // written, since the high halves of 16 and 32 are zero already.
    Bytes png = claimLargeSize(EncodePng(MakeStripes()), 22, 18);
    // The checksum covers the chunk's type and its 13 bytes of data, 17 from offset 12, and is
    // stored at 29. Left as it was, it would have the file refused for the checksum and not for
    // its missing pixels.
    const uLong crc = crc32(0, &png[12], 17);
    for (int i = 0; i < 4; ++i)
        png[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    Bytes jpeg = EncodeJpeg(MakeStripes(), 90);
    // After this marker come 2 bytes of length and 1 of precision, which puts the height at frame
    // + 5 and the width at frame + 7.
    const std::size_t frame = AsText(jpeg).find("\xFF\xC0");
    ASSERT_NE(frame, std::string_view::npos);
    jpeg = claimLargeSize(jpeg, frame + 5, frame + 7);

    const std::pair<Bytes, std::string_view> files[] = {{png, "bad PNG: "}, {jpeg, "bad JPEG: "}};
    for (const auto& [file, format] : files) {
        const std::int64_t before = readPeakKilobytes();
        try {
            DecodePicture(file);
            ADD_FAILURE() << format;
        } catch (const Error& error) {
            EXPECT_EQ(error.what(),
                      fmt::format("{}the file ends before the pixels of a picture of 8000 x 8000", format));
        }
        // The limit is 65536 kB. The claimed picture at 4 bytes a pixel would take 250000 kB, so
        // making room for it before looking at the data would show.
        EXPECT_LT(readPeakKilobytes() - before, 64 << 10) << format;
    }
}

TEST(Picture, RefusesWhatIsDamagedOrTooLarge) {
    for (const Bytes& file : {EncodePng(MakeStripes()), EncodeJpeg(MakeStripes(), 90)})
        for (const std::size_t length : {std::size_t{0}, std::size_t{4}, file.size() / 2, file.size() - 20})
            EXPECT_THROW(DecodePicture(ByteView(file).first(length)), Error) << length;
    const Picture wide{Picture::kMaxSide + 1, 1, std::vector<Color32>(Picture::kMaxSide + 1)};
    EXPECT_THROW(DecodePicture(EncodePng(wide)), Error);
    // This picture claims 2 x 2 but has no pixels, so encoding it must throw and not read past the
    // vector.
    EXPECT_THROW(EncodePng({2, 2}), Error);
}

} // namespace
} // namespace vantor
