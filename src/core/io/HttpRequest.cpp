#include "core/io/HttpRequest.h"

#include "core/AppInterface.h"
#include "core/io/RequestRoutine.h"

namespace vantor {

void HttpRequest::CreateGetRequest(std::string url, HttpSuccessCallBack onSuccess, HttpFailCallBack onFailure) {
    AppInterface::StartCoroutine(CreateGetRequestItor(std::move(url), std::move(onSuccess), std::move(onFailure)));
}

void HttpRequest::CreatePostRequest(std::string url, const engine::WebForm& form, HttpSuccessCallBack onSuccess,
                                    HttpFailCallBack onFailure) {
    AppInterface::StartCoroutine(
        CreatePostRequestItor(std::move(url), form, std::move(onSuccess), std::move(onFailure)));
}

engine::Routine HttpRequest::CreateGetRequestItor(std::string url, HttpSuccessCallBack onSuccess,
                                                  HttpFailCallBack onFailure) {
    return RunRequest(std::move(url), AddressKinds::Web, std::nullopt, Severity::Error, std::move(onSuccess),
                      std::move(onFailure));
}

engine::Routine HttpRequest::CreatePostRequestItor(std::string url, const engine::WebForm& form,
                                                   HttpSuccessCallBack onSuccess, HttpFailCallBack onFailure) {
    return RunRequest(std::move(url), AddressKinds::Web, form, Severity::Warning, std::move(onSuccess),
                      std::move(onFailure));
}

} // namespace vantor
