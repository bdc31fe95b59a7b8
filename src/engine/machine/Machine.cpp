#include "engine/machine/Machine.h"

#include "base/Digest.h"

#include <SDL.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace vantor::engine {

std::string Machine::GetId() {
    std::string identity;
    std::getline(std::ifstream("/etc/machine-id"), identity);
    // Containers often have none.
    if (char hostName[256] = {}; identity.empty() && ::gethostname(hostName, sizeof hostName - 1) == 0)
        identity = hostName;
    return Md5Hex(AsBytes("vantor-device:" + identity));
}

void Machine::SetClipboard(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_SetClipboardText(text.c_str());
}

void Machine::TrimMemory() {
#ifdef __GLIBC__
    ::malloc_trim(0);
#endif
}

} // namespace vantor::engine
