#pragma once

#include "base/Bytes.h"

#include <optional>
#include <string>

namespace vantor {

/// Two lower-case digits for each byte.
std::string ToHex(ByteView bytes);

std::string EncodeBase64(ByteView bytes);

/// White space is skipped; nothing if the rest is not padded Base64.
std::optional<Bytes> DecodeBase64(std::string_view text);

} // namespace vantor
