#pragma once

#include <utility>

namespace vantor {

/// Runs a function when the scope is left, by whatever road.
template <class Function>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Function function) : mFunction(std::move(function)) {}
    ~ScopeExit() { mFunction(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    Function mFunction;
};

} // namespace vantor
