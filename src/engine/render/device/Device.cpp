/*
 * Holds the one device in use, starting with the null device; it is never empty, so Get can
 * dereference it.
 */
#include "engine/render/device/Device.h"

#include "base/Permanent.h"

namespace vantor::engine {
namespace {

std::unique_ptr<Device>& Installed() {
    static auto& device = MakePermanent<std::unique_ptr<Device>>(std::make_unique<Device>());
    return device;
}

} // namespace

Device& Device::Get() {
    return *Installed();
}

void Device::Install(std::unique_ptr<Device> device) {
    // Null brings the null device back.
    Installed() = device ? std::move(device) : std::make_unique<Device>();
}

} // namespace vantor::engine
