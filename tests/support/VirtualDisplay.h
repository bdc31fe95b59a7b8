#pragma once

#include <sys/types.h>

#include <string>

namespace vantor::test {

/// An X server of its own on a free display, which the process and the programs that it starts then use.
class VirtualDisplay {
public:
    /// `size` is as in "200x100".
    explicit VirtualDisplay(const std::string& size);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool IsOpen() const { return !mNumber.empty(); }

private:
    pid_t mServer = -1;
    std::string mNumber;
};

} // namespace vantor::test
