#pragma once

#include "base/Bytes.h"
#include "engine/web/WebForm.h"
#include "engine/world/Routine.h"

#include <functional>
#include <string>

namespace vantor {

/// GET and form POST with a time-out of 5 seconds and no retry. One of the two callbacks runs, on the main thread and
/// in a later frame, unless the routine is dropped first. Either may be empty. A failure is also logged.
///
/// Scripts and servers name these addresses, so they are http and https URLs only, redirections included: any other
/// fails as a request does. FileUtils is the way to the client's own files.
class HttpRequest {
public:
    using HttpSuccessCallBack = std::function<void(const Bytes& body)>;
    using HttpFailCallBack = std::function<void(const std::string& error)>;
    /// Takes the body, or the error, as text.
    using HttpLuaCallBack = std::function<void(const std::string&)>;

    /// These start the request on the host.
    static void CreateGetRequest(std::string url, HttpSuccessCallBack onSuccess, HttpFailCallBack onFailure);
    static void CreatePostRequest(std::string url, const engine::WebForm& form, HttpSuccessCallBack onSuccess,
                                  HttpFailCallBack onFailure);

    /// These return it as a routine for the caller to run. Nothing is sent before its first step.
    static engine::Routine CreateGetRequestItor(std::string url, HttpSuccessCallBack onSuccess,
                                                HttpFailCallBack onFailure);
    static engine::Routine CreatePostRequestItor(std::string url, const engine::WebForm& form,
                                                 HttpSuccessCallBack onSuccess, HttpFailCallBack onFailure);
};

} // namespace vantor
