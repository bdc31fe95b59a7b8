#pragma once

#include "base/Bytes.h"

#include <string>

namespace vantor {

struct ZipEntry {
    /// UTF-8, with "/" between folders. A name that ends in "/" makes a folder.
    std::string name;
    Bytes content;
};

/// A deflated archive of the entries, in their order. All are dated 1 January 1980, so without a password the same
/// entries always give the same bytes. A password turns on the format's traditional encryption. Throws Error, for
/// example if a name occurs twice.
Bytes WriteZip(std::span<const ZipEntry> entries, const std::string& password = {});

} // namespace vantor
