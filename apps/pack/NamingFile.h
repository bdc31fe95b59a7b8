#pragma once

#include "base/Error.h"

namespace vantor::pack {

/// Runs `work`, and puts the file's name in front of any failure.
template <class Work>
auto NamingFile(std::string_view file, Work&& work) {
    try {
        return work();
    } catch (const std::exception& failure) {
        throw Error("{}: {}", file, failure.what());
    }
}

} // namespace vantor::pack
