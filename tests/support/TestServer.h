#pragma once

// Whoever includes this links vantor_update_server.

#include "base/BZip2.h"
#include "base/Digest.h"
#include "serve/UpdateServer.h"
#include "support/TempFolder.h"

#include <fmt/core.h>

#include <deque>
#include <mutex>
#include <utility>

namespace vantor::test {

/// An update server on an empty folder that remembers what it is asked, and misbehaves as it is told.
class TestServer {
public:
    using Fault = UpdateServer::Fault;
    using Paths = std::vector<std::string>;

    static constexpr const char* kSecret = "0123456789abcdef0123456789abcdef";
    static constexpr int kForEver = 10'000;

    explicit TestServer(double bytesPerSecond = 0)
        : mServer({Folder.GetPath(), kSecret, 0, bytesPerSecond, std::bind_front(&TestServer::Hear, this)}) {}

    const std::string& GetUrl() const { return mServer.GetUrl(); }

    /// Offers a file under the bundle's name, and returns its line for a file list.
    std::string Offer(std::string_view name, std::string_view content, int priority = 0) const {
        Folder.Write(fmt::format("android/{}", name), content);
        return fmt::format("{0}|{0}|{1}|{2}|{3}\n", name, content.size(), ResCrc32(AsBytes(content)), priority);
    }
    void OfferList(std::string_view name, std::string_view text) const {
        Offer(name, AsText(CompressBZip2(AsBytes(text))));
    }

    /// For the next requests of a file name, after those that have a fault already.
    void Misbehave(const std::string& name, const Fault& fault, int times = 1) {
        const std::lock_guard lock(mLock);
        mFaults[name].insert(mFaults[name].end(), times, fault);
    }
    void Behave() {
        const std::lock_guard lock(mLock);
        mFaults.clear();
    }

    /// The file names asked for since the last call, and apart from those, the points of the funnel reports.
    Paths TakeRequests() {
        const std::lock_guard lock(mLock);
        return std::exchange(mRequests, {});
    }
    std::string GetFunnelPoints() {
        const std::lock_guard lock(mLock);
        return mFunnelPoints;
    }

    TempFolder Folder;

private:
    Fault Hear(const UpdateServer::Request& request) {
        const std::lock_guard lock(mLock);
        const std::string name = request.path.substr(request.path.rfind('/') + 1);
        if (const std::string* point = FindValue(request.form, "pos"))
            mFunnelPoints += *point;
        else
            mRequests.push_back(name);
        std::deque<Fault>& faults = mFaults[name];
        if (faults.empty())
            return {};
        const Fault fault = faults.front();
        faults.pop_front();
        return fault;
    }

    std::mutex mLock;
    NameMap<std::deque<Fault>> mFaults;
    Paths mRequests;
    std::string mFunnelPoints;
    UpdateServer mServer;
};

} // namespace vantor::test
