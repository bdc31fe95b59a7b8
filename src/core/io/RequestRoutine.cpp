/*
 * Runs one web request as a coroutine: it starts the request, yields frame by frame until that is
 * done, and then calls the matching callback if there is one. The parameters are taken by value
 * because the routine goes on after the call that made it has returned.
 */
#include "core/io/RequestRoutine.h"

#include "engine/web/WebRequest.h"

namespace vantor {
namespace {

constexpr float kTimeoutSeconds = 5;

} // namespace

engine::Routine RunRequest(std::string address, AddressKinds kinds, std::optional<engine::WebForm> form,
                           Severity failureSeverity, HttpRequest::HttpSuccessCallBack onSuccess,
                           HttpRequest::HttpFailCallBack onFailure) {
    engine::WebRequest request(
        address,
        {.timeout = kTimeoutSeconds, .form = std::move(form), .readsFiles = kinds == AddressKinds::WebAndFiles});
    // Always a frame at least, so that no callback runs inside the call that made the request.
    do {
        co_yield engine::NextFrame;
    } while (!request.IsDone());

    if (request.HasSucceeded()) {
        if (onSuccess)
            onSuccess(request.TakeBody());
        co_return;
    }
    const std::string error(request.GetError());
    const std::string message = fmt::format("Http Failed:{} \nMsg: {}", address, error);
    // Any severity other than Error, Info included, is logged as a warning.
    if (failureSeverity == Severity::Error)
        Log::Error("{}", message);
    else
        Log::Warning("{}", message);
    if (onFailure)
        onFailure(error);
}

} // namespace vantor
