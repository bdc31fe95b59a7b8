#include "base/Picture.h"

#include "base/Error.h"
#include "base/ScopeExit.h"

#include <png.h>
#include <turbojpeg.h>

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

Picture DecodePng(ByteView file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const ScopeExit release([&] { png_image_free(&image); });
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size()))
        throw Error("bad PNG: {}", image.message);
    Picture picture = MakePicture(image.width, image.height);
    image.format = PNG_FORMAT_RGBA;
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    // A negative stride puts the bottom row first.
    if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), -4 * picture.width, nullptr))
        throw Error("bad PNG: {}", image.message);
    return picture;
}

Picture DecodeJpeg(ByteView file) {
    const tjhandle codec = tjInitDecompress();
    const ScopeExit release([&] { tjDestroy(codec); });
    int width = 0, height = 0, sampling = 0, colorSpace = 0;
    if (tjDecompressHeader3(codec, file.data(), file.size(), &width, &height, &sampling, &colorSpace) != 0)
        throw Error("bad JPEG: {}", tjGetErrorStr2(codec));
    Picture picture = MakePicture(width, height);
    if (tjDecompress2(codec, file.data(), file.size(), &picture.pixels[0].r, width, 0, height, TJPF_RGBA,
                      TJFLAG_BOTTOMUP | TJFLAG_LIMITSCANS) != 0)
        throw Error("bad JPEG: {}", tjGetErrorStr2(codec));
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
