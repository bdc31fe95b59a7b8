#pragma once

#include "base/Bytes.h"
#include "base/Unpacking.h"

namespace vantor {

/// One stream with the largest block size. Throws Error.
Bytes CompressBZip2(ByteView data);

/// Streams that follow each other, as parallel compressors write them, are joined. Throws Error if the data is not
/// BZip2, is damaged, ends early or unpacks to more than `limit` bytes.
Bytes DecompressBZip2(ByteView compressed, std::size_t limit = kMaxUnpackedSize);

} // namespace vantor
