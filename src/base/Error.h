#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace vantor {

/// The failure that our code throws. Its text is fit for a log line; thrown from an exported function, it
/// becomes the script's error.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...))) {}
};

} // namespace vantor
