#include "base/Picture.h"

#include "base/Error.h"
#include "base/Log.h"
#include "base/ScopeExit.h"

#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>

namespace vantor {
namespace {

Picture MakePicture(std::int64_t width, std::int64_t height) {
    if (width < 1 || height < 1 || width > Picture::kMaxSide || height > Picture::kMaxSide)
        throw Error("a picture of {} x {} pixels is outside 1 to {} a side", width, height, Picture::kMaxSide);
    return {static_cast<int>(width), static_cast<int>(height), std::vector<Color32>(width * height)};
}

void CheckFilled(const Picture& picture) {
    if (picture.width < 1 || picture.height < 1 ||
        picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height)
        throw Error("the picture is empty or its pixels do not match its size");
}

/// The file being read, and the message of the failure that stopped libpng.
struct PngSource {
    ByteView rest;
    char message[128] = "";
};

void ReadPng(png_structp png, png_bytep data, std::size_t size) {
    auto& source = *static_cast<PngSource*>(png_get_io_ptr(png));
    if (size > source.rest.size())
        png_error(png, "the file ends early");
    std::copy_n(source.rest.begin(), size, data);
    source.rest = source.rest.subspan(size);
}

[[noreturn]] void FailPng(png_structp png, png_const_charp message) {
    auto& source = *static_cast<PngSource*>(png_get_error_ptr(png));
    std::snprintf(source.message, sizeof source.message, "%s", message);
    png_longjmp(png, 1);
}

/// Runs calls into libpng, which reports a failure by jumping back here over the frames in between: so `calls` and
/// what it calls keep nothing that would need its destructor run. False if libpng failed.
template <class Calls>
bool TryPng(png_structp png, const Calls& calls) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    calls();
    return true;
}

/// Has libpng deliver every kind of file as 8-bit RGBA, in sRGB, and each row whole, whether or not it is
/// interlaced. The simplified reader would do the same but scales 16-bit interlaced samples wrongly.
void AskForRgba(png_structp png, png_infop info) {
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    if (!(png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_alpha_mode(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
}

Picture DecodePng(ByteView file) {
    PngSource source{file};
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, FailPng, [](png_structp, png_const_charp) {});
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const ScopeExit release([&] { png_destroy_read_struct(&png, &info, nullptr); });
    if (!info)
        throw Error("cannot read a PNG: out of memory");
    png_set_read_fn(png, &source, ReadPng);

    if (!TryPng(png, [&] { png_read_info(png, info); }))
        throw Error("bad PNG: {}", source.message);
    // Deflate packs at most some 1032 bytes into one, so a file too short for its stated size is refused before
    // memory is set aside for that size. Each row of the file starts with a byte that names its filter.
    constexpr std::uint64_t kDensest = 1032;
    const std::uint64_t width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    const std::uint64_t rowBytes = (width * png_get_channels(png, info) * png_get_bit_depth(png, info) + 7) / 8;
    if (file.size() < height * (1 + rowBytes) / kDensest)
        throw Error("bad PNG: the file ends before the pixels of a picture of {} x {}", width, height);
    Picture picture = MakePicture(width, height);
    if (!TryPng(png, [&] { AskForRgba(png, info); }))
        throw Error("bad PNG: {}", source.message);
    if (png_get_rowbytes(png, info) != sizeof(Color32) * picture.width)
        throw Error("bad PNG: its pixels cannot be made RGBA");
    // The file's first row is the top one.
    std::vector<png_bytep> rows(picture.height);
    for (int y = 0; y < picture.height; ++y)
        rows[y] = &picture.pixels[static_cast<std::size_t>(picture.height - 1 - y) * picture.width].r;
    // What follows the pixels is left unread, a damaged or missing end marker included, as other readers do.
    if (!TryPng(png, [&] { png_read_image(png, rows.data()); }))
        throw Error("bad PNG: {}", source.message);
    return picture;
}

/// Whether the file ends with the marker that closes a JPEG, padding of zeros aside. A file cut short lacks it, and
/// then libjpeg's complaint is about whatever it found missing, a table or a scan, rather than about the cut.
bool HasJpegEnd(ByteView file) {
    while (!file.empty() && file.back() == 0)
        file = file.first(file.size() - 1);
    return file.size() >= 2 && file.end()[-2] == 0xFF && file.end()[-1] == 0xD9;
}

/// Whether the frame's pixels are Huffman-coded, as in all but the rare arithmetic-coded files. The markers before the
/// frame header are walked; a file that ends first is left to the decoder to refuse.
bool IsHuffmanCoded(ByteView file) {
    constexpr std::uint8_t kBaseline = 0xC0, kExtended = 0xC1, kProgressive = 0xC2;
    for (std::size_t at = 2; at + 4 <= file.size() && file[at] == 0xFF;) {
        const std::uint8_t marker = file[at + 1];
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return marker == kBaseline || marker == kExtended || marker == kProgressive;
        at += 2 + (file[at + 2] << 8 | file[at + 3]);
    }
    return false;
}

/// Turns inks into light. CMYK JPEGs are commonly written inverted, 255 meaning no ink, and TurboJPEG reads them so.
void ConvertInks(const Bytes& inks, Picture& picture) {
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const auto light = [&](int ink) {
            return static_cast<std::uint8_t>((inks[4 * i + ink] * inks[4 * i + 3] + 127) / 255);
        };
        picture.pixels[i] = {light(0), light(1), light(2), 255};
    }
}

Picture DecodeJpeg(ByteView file) {
    const tjhandle codec = tjInitDecompress();
    const ScopeExit release([&] { tjDestroy(codec); });
    int width = 0, height = 0, sampling = 0, colorSpace = 0;
    // A warning is reported as a failure too, once the header is read; the pixels repeat it, and decide.
    if (tjDecompressHeader3(codec, file.data(), file.size(), &width, &height, &sampling, &colorSpace) != 0 &&
        tjGetErrorCode(codec) != TJERR_WARNING) {
        if (!HasJpegEnd(file))
            throw Error("bad JPEG: the file ends before its pixels");
        throw Error("bad JPEG: {}", tjGetErrorStr2(codec));
    }
    // The header reader succeeds, with no size, on a file that ends before the frame header.
    if (width == 0 && height == 0)
        throw Error("bad JPEG: the file ends before the size of its picture");
    // A Huffman-coded file gives each block of 8 x 8 pixels at least one bit, so a file too short for its stated size
    // is refused before memory is set aside for that size.
    const std::uint64_t blocks =
        (static_cast<std::uint64_t>(width) + 7) / 8 * ((static_cast<std::uint64_t>(height) + 7) / 8);
    if (IsHuffmanCoded(file) && file.size() * 8 < blocks)
        throw Error("bad JPEG: the file ends before the pixels of a picture of {} x {}", width, height);
    Picture picture = MakePicture(width, height);
    const bool isInked = colorSpace == TJCS_CMYK || colorSpace == TJCS_YCCK;
    Bytes inks(isInked ? picture.pixels.size() * 4 : 0);
    // libjpeg makes up an end marker wherever the data runs out, and warns the same way whether only the marker was
    // missing or half the scan. Given a real one, a file that lacked only that decodes cleanly, while one whose scan
    // is cut still runs out of data within it. A file that lacks its marker and is damaged besides is taken for one
    // that is cut.
    Bytes ended;
    const bool isEnded = HasJpegEnd(file);
    if (!isEnded) {
        ended.assign(file.begin(), file.end());
        ended.insert(ended.end(), {0xFF, 0xD9});
    }
    const ByteView whole = isEnded ? file : ByteView(ended);
    if (tjDecompress2(codec, whole.data(), whole.size(), isInked ? inks.data() : &picture.pixels[0].r, width, 0, height,
                      isInked ? TJPF_CMYK : TJPF_RGBA, TJFLAG_BOTTOMUP | TJFLAG_LIMITSCANS) != 0) {
        if (!isEnded)
            throw Error("bad JPEG: the file ends before the last of its pixels");
        // After a warning every pixel is decoded, as well as the damage allows, which is how viewers show the file.
        if (tjGetErrorCode(codec) != TJERR_WARNING)
            throw Error("bad JPEG: {}", tjGetErrorStr2(codec));
        Log::Warning("A JPEG of {} x {} is damaged, and shown as it decodes: {}", width, height, tjGetErrorStr2(codec));
    } else if (!isEnded) {
        Log::Warning("A JPEG of {} x {} ends without its end marker, and is shown whole", width, height);
    }
    if (isInked)
        ConvertInks(inks, picture);
    return picture;
}

} // namespace

Picture DecodePicture(ByteView file) {
    if (AsText(file).starts_with("\x89PNG"))
        return DecodePng(file);
    if (AsText(file).starts_with("\xFF\xD8"))
        return DecodeJpeg(file);
    throw Error("not a PNG or JPEG picture");
}

Bytes EncodePng(const Picture& picture, bool withAlpha) {
    CheckFilled(picture);
    const int channels = withAlpha ? 4 : 3;
    Bytes samples;
    samples.reserve(picture.pixels.size() * channels);
    for (const Color32& pixel : picture.pixels)
        samples.insert(samples.end(), &pixel.r, &pixel.r + channels);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = picture.width;
    image.height = picture.height;
    image.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    Bytes file(PNG_IMAGE_PNG_SIZE_MAX(image));
    png_alloc_size_t size = file.size();
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, samples.data(), -channels * picture.width, nullptr))
        throw Error("cannot encode the PNG: {}", image.message);
    file.resize(size);
    return file;
}

Bytes EncodeJpeg(const Picture& picture, int quality) {
    CheckFilled(picture);
    const tjhandle codec = tjInitCompress();
    unsigned char* file = nullptr;
    unsigned long size = 0;
    const ScopeExit release([&] {
        tjFree(file);
        tjDestroy(codec);
    });
    if (tjCompress2(codec, &picture.pixels[0].r, picture.width, 0, picture.height, TJPF_RGBA, &file, &size, TJSAMP_420,
                    Clamp(quality, 1, 100), TJFLAG_BOTTOMUP) != 0)
        throw Error("cannot encode the JPEG: {}", tjGetErrorStr2(codec));
    return {file, file + size};
}

} // namespace vantor
