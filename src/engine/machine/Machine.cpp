#include "engine/machine/Machine.h"

#include "base/Digest.h"
#include "base/Permanent.h"

#include <SDL.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <memory>

namespace vantor::engine {
namespace {

std::string& GetOwnClipboard() {
    static std::string& text = MakePermanent<std::string>();
    return text;
}

} // namespace

std::string Machine::GetId() {
    std::string identity;
    std::getline(std::ifstream("/etc/machine-id"), identity);
    // Containers often have none.
    if (char hostName[256] = {}; identity.empty() && ::gethostname(hostName, sizeof hostName - 1) == 0)
        identity = hostName;
    return Md5Hex(AsBytes("vantor-device:" + identity));
}

std::string Machine::GetClipboard() {
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return GetOwnClipboard();
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Machine::SetClipboard(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_SetClipboardText(text.c_str());
    else
        GetOwnClipboard() = text;
}

void Machine::TrimMemory() {
#ifdef __GLIBC__
    ::malloc_trim(0);
#endif
}

} // namespace vantor::engine
