/*
 * Runs a fetch as a coroutine that its owner polls through two flags. Each attempt asks the plan
 * for an address, requests it and gives the body to accept, whose verdict ends the loop.
 */
#include "resources/update/ListFetch.h"

#include "base/Error.h"
#include "base/Log.h"
#include "core/AppInterface.h"
#include "core/io/HttpRequest.h"

namespace vantor {

void ListFetch::Start(Plan plan) {
    // An abandoned routine must not set the flags that are reset next.
    AppInterface::StopCoroutine(mRoutine);
    mIsFinish = false;
    mIsSuccess = false;
    mRoutine = AppInterface::StartCoroutine(Run(std::move(plan)));
}

engine::Routine ListFetch::Run(Plan plan) {
    const auto onFailure = [&](std::string_view message) { Log::Warning("{}{}", plan.failureText, message); };
    const auto onBody = [&](const Bytes& body) {
        try {
            // If accept throws, both flags stay false and the loop tries again; a plain false ends
            // the fetch without another attempt.
            mIsSuccess = plan.accept(body);
            mIsFinish = true;
        } catch (const Error& failure) {
            onFailure(failure.what());
        }
    };
    for (int attempt = 0; attempt < MaxRetryCount && !mIsFinish; ++attempt) {
        const engine::Seconds delay(attempt == 0 ? plan.firstDelay : 1);
        if (delay.length > 0)
            co_yield delay;
        const std::optional<std::string> address = plan.address();
        if (!address)
            break;
        engine::Routine request = HttpRequest::CreateGetRequestItor(*address, onBody, onFailure);
        co_yield std::move(request);
    }
    mIsFinish = true;
}

} // namespace vantor
