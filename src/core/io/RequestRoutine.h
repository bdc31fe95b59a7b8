#pragma once

#include "base/Log.h"
#include "core/io/HttpRequest.h"

#include <optional>

namespace vantor {

/// Which addresses a request routine takes: HttpRequest's are named by scripts and servers, and so web addresses only;
/// FileUtils reads files as well.
enum class AddressKinds { Web, WebAndFiles };

/// The routine behind HttpRequest and FileUtils: a GET, or a POST of the form, whose failure is logged as an error or
/// as a warning.
engine::Routine RunRequest(std::string address, AddressKinds kinds, std::optional<engine::WebForm> form,
                           Severity failureSeverity, HttpRequest::HttpSuccessCallBack onSuccess,
                           HttpRequest::HttpFailCallBack onFailure);

} // namespace vantor
