#include "engine/audio/AudioSamples.h"

#include "base/Error.h"
#include "base/ScopeExit.h"

#include <SDL_audio.h>
#include <SDL_thread.h>

#include <algorithm>
#include <cstring>

namespace vantor::engine {
namespace {

/// SDL sets aside as much memory as a chunk claims, up to 4 GB. A file that was cut short or written as a stream
/// claims too much and still plays, so this returns a copy with the claim put right; nothing if it is right already.
Bytes CorrectLastChunk(ByteView file) {
    constexpr std::size_t kChunkHeader = 8;
    std::size_t at = AsText(file).starts_with("RIFF") ? kChunkHeader + 4 : kChunkHeader;
    while (at + kChunkHeader <= file.size()) {
        const auto left = static_cast<std::uint32_t>(file.size() - at - kChunkHeader);
        std::uint32_t claimed = 0;
        std::memcpy(&claimed, &file[at + 4], sizeof claimed);
        if (claimed > left) {
            Bytes corrected(file.begin(), file.end());
            std::memcpy(&corrected[at + 4], &left, sizeof left);
            return corrected;
        }
        at += kChunkHeader + claimed + claimed % 2;
    }
    return {};
}

std::uint32_t ReadNumber(ByteView file, std::size_t at, int size) {
    std::uint32_t number = 0;
    for (int i = size; i-- > 0;)
        number = number << 8 | file[at + i];
    return number;
}

/// Refuses, in words that say what is wrong, the kinds of samples that SDL cannot convert. A file without a format
/// chunk is left to SDL to judge.
void CheckSampleFormat(ByteView file) {
    constexpr std::size_t kChunkHeader = 8, kFormatSize = 16;
    constexpr std::uint32_t kFloat = 3, kExtensible = 0xFFFE;
    constexpr int kMostChannels = 8;
    std::size_t at = AsText(file).starts_with("RIFF") ? kChunkHeader + 4 : kChunkHeader;
    while (at + kChunkHeader + kFormatSize <= file.size() && AsText(file).substr(at, 4) != "fmt ")
        at += kChunkHeader + ReadNumber(file, at + 4, 4) + ReadNumber(file, at + 4, 4) % 2;
    if (at + kChunkHeader + kFormatSize > file.size())
        return;
    const std::size_t format = at + kChunkHeader;
    const std::uint32_t claimed = ReadNumber(file, at + 4, 4);
    std::uint32_t tag = ReadNumber(file, format, 2);
    // The extensible form names its samples' kind in the first two bytes of a GUID after the usual fields.
    if (tag == kExtensible && claimed >= 26 && format + 26 <= file.size())
        tag = ReadNumber(file, format + 24, 2);
    const std::uint32_t channels = ReadNumber(file, format + 2, 2);
    const std::uint32_t bits = ReadNumber(file, format + 14, 2);
    if (tag == kFloat && bits != 32)
        throw Error("the sound's samples are {}-bit floating-point numbers, which are not supported (only 32-bit ones "
                    "are)",
                    bits);
    if (channels > kMostChannels)
        throw Error("the sound has {} channels, and at most {} are supported", channels, kMostChannels);
}

/// SDL keeps its error text in storage of each thread, and frees that storage only for the threads that it started
/// itself. Sounds are decoded on the asset loader's threads, so this frees it when the calling thread ends.
void FreeSdlStorageAtThreadEnd() {
    struct Release {
        ~Release() { SDL_TLSCleanup(); }
    };
    thread_local const Release release;
}

} // namespace

AudioSamples AudioSamples::DecodeWav(ByteView file) {
    constexpr std::size_t kLargestFile = 256 << 20;
    constexpr int kHighestRate = 384'000;
    if (file.empty() || file.size() > kLargestFile)
        throw Error("a sound file cannot be {} bytes long", file.size());
    const Bytes corrected = CorrectLastChunk(file);
    if (!corrected.empty())
        file = corrected;

    CheckSampleFormat(file);

    FreeSdlStorageAtThreadEnd();
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, &format, &data, &size))
        throw Error("{}: {}",
                    AsText(file).starts_with("RIFF")
                        ? "the WAVE file is damaged or its kind of samples is not supported"
                        : "not a WAVE file",
                    SDL_GetError());
    const ScopeExit release([&] { SDL_FreeWAV(data); });
    if (format.freq <= 0 || format.freq > kHighestRate || size > kLargestFile)
        throw Error("a sound of {} bytes at {} frames a second cannot be played", size, format.freq);

    // 8-bit samples are widened here, exactly. SDL goes through floats for them, rounded differently on different
    // processors, so that the same file would sound a little different from phone to desktop.
    ByteView source(data, size);
    SDL_AudioFormat sourceFormat = format.format;
    std::vector<std::int16_t> widened;
    if (format.format == AUDIO_U8 || format.format == AUDIO_S8) {
        const int zero = format.format == AUDIO_U8 ? 128 : 0;
        widened.reserve(size);
        for (const std::uint8_t value : source) {
            const int level = format.format == AUDIO_U8 ? value : static_cast<std::int8_t>(value);
            widened.push_back(static_cast<std::int16_t>((level - zero) * 256));
        }
        source = {reinterpret_cast<const std::uint8_t*>(widened.data()), widened.size() * sizeof(std::int16_t)};
        sourceFormat = AUDIO_S16SYS;
    }

    AudioSamples samples{format.freq, std::min<int>(format.channels, 2)};
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, sourceFormat, format.channels, format.freq, AUDIO_S16SYS,
                          static_cast<Uint8>(samples.channels), format.freq) < 0)
        throw Error("the sound's kind of samples is not supported: {}", SDL_GetError());
    if (source.empty())
        return samples;

    // SDL converts in place, and needs room for the largest of its steps.
    samples.values.resize((source.size() * conversion.len_mult + 1) / sizeof(std::int16_t));
    std::memcpy(samples.values.data(), source.data(), source.size());
    conversion.buf = reinterpret_cast<Uint8*>(samples.values.data());
    conversion.len = static_cast<int>(source.size());
    if (SDL_ConvertAudio(&conversion) < 0)
        throw Error("the sound cannot be converted: {}", SDL_GetError());
    samples.values.resize(conversion.len_cvt / sizeof(std::int16_t));
    samples.values.shrink_to_fit();
    return samples;
}

Bytes AudioSamples::EncodeWav() const {
    constexpr std::size_t kHeaderRest = 36, kFormatSize = 16, kPcm = 1, kValueSize = sizeof(std::int16_t);
    Bytes file;
    const auto addText = [&](std::string_view text) { std::copy(text.begin(), text.end(), std::back_inserter(file)); };
    const auto addNumber = [&](std::size_t number, int size) {
        for (int i = 0; i < size; ++i)
            file.push_back(static_cast<std::uint8_t>(number >> 8 * i));
    };
    addText("RIFF");
    addNumber(kHeaderRest + values.size() * kValueSize, 4);
    addText("WAVEfmt ");
    addNumber(kFormatSize, 4);
    addNumber(kPcm, 2);
    addNumber(channels, 2);
    addNumber(rate, 4);
    addNumber(kValueSize * channels * rate, 4);
    addNumber(kValueSize * channels, 2);
    addNumber(kValueSize * 8, 2);
    addText("data");
    addNumber(values.size() * kValueSize, 4);
    for (const std::int16_t value : values)
        addNumber(static_cast<std::uint16_t>(value), kValueSize);
    return file;
}

} // namespace vantor::engine
