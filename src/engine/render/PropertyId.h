#pragma once

#include <string>
#include <string_view>

namespace vantor::engine {

/// The number that stands for the name of a shader property or keyword: positive, and the same until the process
/// ends. Look it up once where it is used every frame.
int PropertyId(std::string_view name);

/// Empty for a number that stands for no name.
std::string_view PropertyName(int id);

/// Lets one parameter take a property by number or by name. Any number is safe.
struct PropertyKey {
    PropertyKey(int number) : id(number) {}
    PropertyKey(const char* name) : id(PropertyId(name)) {}
    PropertyKey(std::string_view name) : id(PropertyId(name)) {}
    PropertyKey(const std::string& name) : id(PropertyId(name)) {}

    int id;
};

} // namespace vantor::engine
