#pragma once

#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace vantor::engine {

class HttpExchange;
class WebTransfer;

/// The thread that carries out every web request, side by side. The first request starts it. Its operations are for
/// the main thread.
class WebThread {
public:
    static WebThread& Get();

    void Add(std::shared_ptr<WebTransfer> transfer);

    /// Makes it notice an abandoned transfer at once.
    void Wake();

    /// Fails the requests that are under way, closes the connections and joins the thread.
    void Stop();

private:
    using Exchanges = std::list<HttpExchange>;

    void Run();
    /// False once the thread is to stop.
    bool BeginWaitingTransfers(Exchanges& exchanges);
    void FinishExchanges(Exchanges& exchanges);

    std::thread mThread;
    /// libcurl's multi handle, for as long as the thread runs.
    void* mMulti = nullptr;

    std::mutex mMutex;
    std::vector<std::shared_ptr<WebTransfer>> mWaiting;
    bool mStopping = false;
};

} // namespace vantor::engine
