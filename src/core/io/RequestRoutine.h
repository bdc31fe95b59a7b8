#pragma once

#include "base/Log.h"
#include "core/io/HttpRequest.h"

#include <optional>

namespace vantor {

/// The routine behind HttpRequest and FileUtils: a GET, or a POST of the form, whose failure is logged as an error or
/// as a warning.
engine::Routine RunRequest(std::string address, std::optional<engine::WebForm> form, Severity failureSeverity,
                           HttpRequest::HttpSuccessCallBack onSuccess, HttpRequest::HttpFailCallBack onFailure);

} // namespace vantor
