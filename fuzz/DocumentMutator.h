#pragma once

#include <string>

namespace vantor::fuzz {

/// Stands in an invented document for whichever asset is of the class that the field wants.
inline constexpr std::string_view kAnyAsset = "any";

/// Makes one change that keeps a set of documents well-formed: it adds an asset, a component or some fields, or puts
/// an awkward number in place of another. Classes and fields come from the stored types themselves, so a new class is
/// fuzzed without a seed.
void MutateDocuments(std::string& text, unsigned seed);

} // namespace vantor::fuzz
