#pragma once

#include "base/Bytes.h"

namespace vantor {

/// DES in CBC mode with PKCS#7 padding, the format of the packaged files. It keeps casual readers out and no one
/// else. Both throw Error unless `key` and `iv` have 8 bytes.
Bytes EncryptDesCbc(ByteView plain, std::string_view key, std::string_view iv);

/// Also throws Error if the length or the padding is wrong, which is how a wrong key nearly always shows.
Bytes DecryptDesCbc(ByteView enciphered, std::string_view key, std::string_view iv);

} // namespace vantor
