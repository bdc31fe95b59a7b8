#include "base/Encoding.h"
#include "base/Error.h"
#include "base/Files.h"
#include "base/OwnFiles.h"
#include "base/ScopeExit.h"
#include "core/GameTool.h"
#include "engine/machine/CrashReporter.h"
#include "engine/machine/Machine.h"

#include <netdb.h>

#include <filesystem>

namespace vantor {

std::string GameTool::GetDeviceID() {
    return engine::Machine::GetId();
}

void GameTool::WriteClipboard(const std::string& content) {
    engine::Machine::SetClipboard(content);
}

// Both take any full path a script names, except one of the client's own files or their journals: a folder at a
// journal's name would stop every write of the database.
bool GameTool::WriteImage(const std::string& path, ByteView bytes) {
    CheckFullPath(path);
    OwnFiles::Refuse(path);
    WriteFileInExistingFolder(path, bytes);
    return true;
}

std::string GameTool::ReadImageToBase64(const std::string& path) {
    const std::optional<Bytes> content = ReadFile(path);
    if (!content)
        throw Error("cannot read {}", path);
    return EncodeBase64(*content);
}

bool GameTool::CreateDirectory(const std::string& path) {
    CheckFullPath(path);
    OwnFiles::Refuse(path);
    if (std::filesystem::is_directory(path))
        return true;
    std::filesystem::create_directories(path);
    return false;
}

void GameTool::GetIpAddress(const std::string& hostName, std::optional<std::string>& ipV4,
                            std::optional<std::string>& ipV6) {
    addrinfo wanted{};
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* addresses = nullptr;
    if (const int code = ::getaddrinfo(hostName.c_str(), nullptr, &wanted, &addresses); code != 0)
        throw Error("cannot resolve '{}': {}", hostName, ::gai_strerror(code));
    const ScopeExit release([&] { ::freeaddrinfo(addresses); });

    ipV4 = ipV6 = std::nullopt;
    for (const addrinfo* address = addresses; address; address = address->ai_next) {
        char text[NI_MAXHOST];
        if (::getnameinfo(address->ai_addr, address->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0)
            (address->ai_family == AF_INET6 ? ipV6 : ipV4) = text;
    }
}

void GameTool::RunGC() {
    engine::Machine::TrimMemory();
}

void GameTool::CrashReport(std::string_view message, std::string_view stackTrace) {
    engine::CrashReporter::ReportException("Error", message, stackTrace);
}

} // namespace vantor
