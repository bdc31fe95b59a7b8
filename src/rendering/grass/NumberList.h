#pragma once

#include "base/Error.h"
#include "base/Text.h"

#include <array>
#include <cmath>

namespace vantor::skarn_grass {

/// Exactly N finite numbers joined by commas, as the attributes of the grass XML hold them. Throws Error.
template <class T, std::size_t N>
std::array<T, N> ParseNumberList(std::string_view text) {
    const std::vector<std::string_view> pieces = Split(text, ',');
    std::array<T, N> numbers{};
    for (std::size_t i = 0; i < N; ++i) {
        const std::optional<T> number = pieces.size() == N ? ParseNumber<T>(pieces[i]) : std::nullopt;
        if (!number || !std::isfinite(*number))
            throw Error("grass XML: expected {} number(s), not '{:.80}'", N, text);
        numbers[i] = *number;
    }
    return numbers;
}

} // namespace vantor::skarn_grass
