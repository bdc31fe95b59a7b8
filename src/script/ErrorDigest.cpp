#include "script/ErrorDigest.h"

#include <fmt/core.h>

#include <algorithm>
#include <string_view>

namespace vantor {
namespace {

constexpr std::string_view kTraceback = "\nstack traceback:";

/// The message without its traceback, and the traceback's first frame in a script: a host function that fails
/// is named by the line that called it.
std::string KeyOf(std::string_view message) {
    const std::size_t traceback = std::min(message.find(kTraceback), message.size());
    std::string key(message.substr(0, traceback));
    for (std::size_t line = message.find('\n', traceback + 1); line != std::string_view::npos;) {
        const std::size_t end = message.find('\n', line + 1);
        const std::string_view frame = message.substr(line + 1, end - line - 1);
        if (!frame.starts_with("\t[C]:")) {
            key.append("\n").append(frame);
            break;
        }
        line = end;
    }
    return key;
}

} // namespace

std::vector<std::string> ErrorDigest::Take(const std::string& message, double now) {
    std::vector<std::string> told;
    std::string key = KeyOf(message);
    const auto same = std::find_if(mSeen.begin(), mSeen.end(), [&](const Seen& seen) { return seen.key == key; });
    if (same != mSeen.end()) {
        ++same->untold;
        if (now - same->toldAt >= kCountInterval) {
            same->toldAt = now;
            TellCount(*same, told);
            std::rotate(same, same + 1, mSeen.end());
        }
        return told;
    }

    // The counts come before the new error, so that each is read as being about the error above it.
    told = Flush();
    if (mSeen.size() == kMostKept)
        mSeen.erase(mSeen.begin());
    mSeen.push_back({std::move(key), message.substr(0, message.find('\n')), now, 0});
    told.push_back(message);
    return told;
}

std::vector<std::string> ErrorDigest::Flush() {
    std::vector<std::string> told;
    for (Seen& seen : mSeen)
        TellCount(seen, told);
    return told;
}

void ErrorDigest::TellCount(Seen& seen, std::vector<std::string>& told) {
    if (seen.untold == 0)
        return;
    told.push_back(
        fmt::format("{} (the same error {} more time{})", seen.headline, seen.untold, seen.untold == 1 ? "" : "s"));
    seen.untold = 0;
}

} // namespace vantor
