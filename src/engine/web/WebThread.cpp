#include "engine/web/WebThread.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/Permanent.h"
#include "engine/web/HttpExchange.h"
#include "engine/web/WebTransfer.h"

#include <curl/curl.h>

#include <algorithm>

namespace vantor::engine {
namespace {

/// Sockets, libcurl's own timers and Wake all end a wait sooner.
constexpr int kLongestWaitMs = 60'000;

void ReadLocalFile(WebTransfer& transfer, const std::string& path) {
    if (transfer.GetOptions().form)
        throw Error("A form can only be posted to an http or https address");
    const std::optional<Bytes> content = ReadFile(path);
    if (!content)
        throw Error("Cannot read the file");
    if (transfer.Receive(*content))
        transfer.Finish(WebResult::Success);
    else
        transfer.FinishRefused();
}

} // namespace

WebThread& WebThread::Get() {
    static WebThread& instance = MakePermanent<WebThread>();
    return instance;
}

void WebThread::Add(std::shared_ptr<WebTransfer> transfer) {
    if (!mThread.joinable()) {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK)
            mMulti = curl_multi_init();
        if (!mMulti)
            throw Error("cannot start the HTTP library");
        mStopping = false;
        mThread = std::thread(&WebThread::Run, this);
    }
    {
        const std::lock_guard lock(mMutex);
        mWaiting.push_back(std::move(transfer));
    }
    Wake();
}

void WebThread::Wake() {
    if (mMulti)
        curl_multi_wakeup(mMulti);
}

void WebThread::Stop() {
    if (!mThread.joinable())
        return;
    {
        const std::lock_guard lock(mMutex);
        mStopping = true;
    }
    Wake();
    mThread.join();
    curl_multi_cleanup(mMulti);
    mMulti = nullptr;
    curl_global_cleanup();
}

void WebThread::Run() {
    Exchanges exchanges;
    while (BeginWaitingTransfers(exchanges)) {
        exchanges.remove_if([](const HttpExchange& exchange) { return exchange.GetTransfer().IsAbandoned(); });
        int running = 0;
        curl_multi_perform(mMulti, &running);
        FinishExchanges(exchanges);
        curl_multi_poll(mMulti, nullptr, 0, kLongestWaitMs, nullptr);
    }
    for (HttpExchange& exchange : exchanges)
        exchange.GetTransfer().Finish(WebResult::ConnectionError, "The application is stopping");
}

bool WebThread::BeginWaitingTransfers(Exchanges& exchanges) {
    std::vector<std::shared_ptr<WebTransfer>> transfers;
    std::unique_lock lock(mMutex);
    transfers.swap(mWaiting);
    const bool stopping = mStopping;
    lock.unlock();

    for (const std::shared_ptr<WebTransfer>& transfer : transfers) {
        try {
            const std::string& address = transfer->GetAddress();
            if (IsWebAddress(address))
                exchanges.emplace_back(mMulti, transfer);
            else if (transfer->GetOptions().readsFiles)
                ReadLocalFile(*transfer, *GetLocalPath(address));
            else
                throw Error("Only an http or https address can be requested");
        } catch (const std::exception& failure) {
            transfer->Finish(WebResult::ConnectionError, failure.what());
        }
    }
    return !stopping;
}

void WebThread::FinishExchanges(Exchanges& exchanges) {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(mMulti, &left)) {
        const auto exchange = std::find_if(exchanges.begin(), exchanges.end(), [&](const HttpExchange& candidate) {
            return candidate.Owns(message->easy_handle);
        });
        exchange->Finish(message->data.result);
        exchanges.erase(exchange);
    }
}

} // namespace vantor::engine
