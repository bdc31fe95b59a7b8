#include "engine/web/HttpExchange.h"

#include "base/Error.h"
#include "engine/web/WebTransfer.h"

#include <curl/curl.h>

#include <algorithm>

namespace vantor::engine {
namespace {

constexpr long kMaxRedirections = 16;

std::size_t OnData(char* data, std::size_t /*one*/, std::size_t length, void* transfer) {
    return static_cast<WebTransfer*>(transfer)->Receive(AsBytes({data, length})) ? length : CURL_WRITEFUNC_ERROR;
}

/// Addresses are put together from file names and query values, which may hold blanks and Chinese text.
std::string EscapeUrl(std::string_view url) {
    std::string escaped;
    for (const std::uint8_t byte : AsBytes(url)) {
        if (byte <= ' ' || byte >= 0x7F)
            escaped += fmt::format("%{:02X}", byte);
        else
            escaped += static_cast<char>(byte);
    }
    return escaped;
}

std::string EscapeFormText(const std::string& text) {
    const std::unique_ptr<char, void (*)(void*)> escaped(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    if (!escaped)
        throw Error("A form field is too large");
    return escaped.get();
}

template <class Value>
void SetOption(CURL* handle, CURLoption option, Value value) {
    if (const CURLcode code = curl_easy_setopt(handle, option, value); code != CURLE_OK)
        throw Error("{}", curl_easy_strerror(code));
}

} // namespace

HttpExchange::HttpExchange(void* multi, std::shared_ptr<WebTransfer> transfer)
    : mMulti(multi), mTransfer(std::move(transfer)), mParts(nullptr, curl_mime_free),
      mHandle(curl_easy_init(), curl_easy_cleanup) {
    CURL* handle = mHandle.get();
    const WebOptions& options = mTransfer->GetOptions();
    SetOption(handle, CURLOPT_URL, EscapeUrl(mTransfer->GetAddress()).c_str());
    SetOption(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout * 1000));
    SetOption(handle, CURLOPT_WRITEFUNCTION, OnData);
    SetOption(handle, CURLOPT_WRITEDATA, mTransfer.get());
    SetOption(handle, CURLOPT_FAILONERROR, 1L);
    SetOption(handle, CURLOPT_FOLLOWLOCATION, 1L);
    SetOption(handle, CURLOPT_MAXREDIRS, kMaxRedirections);
    // The address was checked before, but the library's reading of a scheme is the one that counts.
    SetOption(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    SetOption(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    SetOption(handle, CURLOPT_NOSIGNAL, 1L);
    // Otherwise dropping a request waits for its name look-up, and holds up all the others.
    SetOption(handle, CURLOPT_QUICK_EXIT, 1L);

    if (const std::optional<WebForm>& form = options.form) {
        const std::vector<WebForm::Field>& fields = form->GetFields();
        if (std::any_of(fields.begin(), fields.end(), [](const WebForm::Field& field) { return field.isBinary; }))
            PostMultipart(*form);
        else
            PostUrlEncoded(*form);
    }
    if (const CURLMcode code = curl_multi_add_handle(mMulti, handle); code != CURLM_OK)
        throw Error("{}", curl_multi_strerror(code));
}

HttpExchange::~HttpExchange() {
    curl_multi_remove_handle(mMulti, mHandle.get());
}

void HttpExchange::PostUrlEncoded(const WebForm& form) {
    std::string body;
    for (const WebForm::Field& field : form.GetFields())
        body += (body.empty() ? "" : "&") + EscapeFormText(field.name) + "=" + EscapeFormText(field.content);
    SetOption(mHandle.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    SetOption(mHandle.get(), CURLOPT_COPYPOSTFIELDS, body.c_str());
}

void HttpExchange::PostMultipart(const WebForm& form) {
    mParts.reset(curl_mime_init(mHandle.get()));
    for (const WebForm::Field& field : form.GetFields()) {
        curl_mimepart* part = curl_mime_addpart(mParts.get());
        if (curl_mime_name(part, field.name.c_str()) != CURLE_OK ||
            curl_mime_data(part, field.content.data(), field.content.size()) != CURLE_OK)
            throw Error("Cannot build the form");
        // Servers tell an upload from a text field by its file name.
        if (field.isBinary) {
            curl_mime_filename(part, (field.name + ".dat").c_str());
            curl_mime_type(part, "application/octet-stream");
        }
    }
    SetOption(mHandle.get(), CURLOPT_MIMEPOST, mParts.get());
}

void HttpExchange::Finish(int code) {
    if (code == CURLE_OK) {
        mTransfer->Finish(WebResult::Success);
    } else if (code == CURLE_WRITE_ERROR) {
        mTransfer->FinishRefused();
    } else if (code == CURLE_HTTP_RETURNED_ERROR) {
        long status = 0;
        curl_easy_getinfo(mHandle.get(), CURLINFO_RESPONSE_CODE, &status);
        mTransfer->Finish(WebResult::ProtocolError, fmt::format("HTTP status {}", status));
    } else {
        mTransfer->Finish(WebResult::ConnectionError, curl_easy_strerror(static_cast<CURLcode>(code)));
    }
}

} // namespace vantor::engine
