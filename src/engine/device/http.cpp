#include "engine/device/http.h"

#include <array>
#include <list>

#include <curl/curl.h>
#include <fmt/core.h>
#include <sodium.h>

#include "engine/core/owned.h"

namespace varlo::device {
namespace {

constexpr long kTimeoutSeconds = 30;
constexpr size_t kLongestAnswer = 1 << 20;

struct Transfer {
    HttpRequest request;
    std::function<void(const HttpResponse&)> done;
    HttpResponse response;
    /// Says more than the result code does, such as what is wrong with a certificate.
    std::array<char, CURL_ERROR_SIZE> reason{};
    Owned<curl_slist, curl_slist_free_all> headers;
    Owned<curl_mime, curl_mime_free> form;
    Owned<CURL, curl_easy_cleanup> handle{curl_easy_init()};
};

size_t receive(char* bytes, size_t /*one*/, size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + count > kLongestAnswer) return 0;
    body.append(bytes, count);
    return count;
}

void attachBody(Transfer& transfer) {
    CURL* handle = transfer.handle.get();
    const HttpRequest& request = transfer.request;
    if (!request.file) {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
        return;
    }
    transfer.form.reset(curl_mime_init(handle));
    curl_mimepart* part = curl_mime_addpart(transfer.form.get());
    curl_mime_name(part, request.file->field.c_str());
    curl_mime_filename(part, request.file->fileName.c_str());
    curl_mime_type(part, request.file->contentType.c_str());
    curl_mime_data(part, request.file->bytes.data(), request.file->bytes.size());
    curl_easy_setopt(handle, CURLOPT_MIMEPOST, transfer.form.get());
}

void prepare(Transfer& transfer) {
    CURL* handle = transfer.handle.get();
    transfer.headers.reset(curl_slist_append(nullptr, "Expect:"));
    for (const auto& [name, value] : transfer.request.headers)
        curl_slist_append(transfer.headers.get(), fmt::format("{}: {}", name, value).c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, transfer.headers.get());
    curl_easy_setopt(handle, CURLOPT_URL, transfer.request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.response.body);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, transfer.reason.data());
    attachBody(transfer);
}

void conclude(Transfer& transfer, CURLcode result) {
    if (result != CURLE_OK) {
        transfer.response = {.error = transfer.reason[0] != 0 ? transfer.reason.data() : curl_easy_strerror(result)};
        return;
    }
    long status = 0;
    curl_easy_getinfo(transfer.handle.get(), CURLINFO_RESPONSE_CODE, &status);
    transfer.response.status = static_cast<int>(status);
    if (status >= 400) transfer.response.error = fmt::format("The server answered HTTP {}", status);
}

std::string pieceOf(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    curl_url_get(url, which, &text, 0);
    const Owned<char, curl_free> owned{text};
    return text ? text : "";
}

}  // namespace

struct Http::Transfers {
    ~Transfers() {
        for (const Transfer& transfer : running) curl_multi_remove_handle(multi.get(), transfer.handle.get());
    }

    Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
    std::list<Transfer> running;
};

Http::Http() = default;
Http::~Http() = default;

void Http::post(HttpRequest request, std::function<void(const HttpResponse&)> done) {
    if (!transfers_) transfers_ = std::make_unique<Transfers>();
    Transfer& transfer = transfers_->running.emplace_back(std::move(request), std::move(done));
    prepare(transfer);
    curl_multi_add_handle(transfers_->multi.get(), transfer.handle.get());
}

bool Http::busy() const {
    return transfers_ && !transfers_->running.empty();
}

void Http::deliver() {
    if (!busy()) return;
    CURLM* multi = transfers_->multi.get();
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        std::list<Transfer> ended;
        const auto isThis = [&](const Transfer& each) { return each.handle.get() == message->easy_handle; };
        ended.splice(ended.end(), transfers_->running, std::ranges::find_if(transfers_->running, isThis));
        Transfer& transfer = ended.front();
        conclude(transfer, message->data.result);
        curl_multi_remove_handle(multi, transfer.handle.get());
        transfer.done(transfer.response);
    }
}

bool isConfidentialUrl(const std::string& url) {
    const Owned<CURLU, curl_url_cleanup> parsed{curl_url()};
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    const std::string scheme = pieceOf(parsed.get(), CURLUPART_SCHEME);
    const std::string host = pieceOf(parsed.get(), CURLUPART_HOST);
    const bool loopback = host == "localhost" || host == "[::1]" ||
                          (host.starts_with("127.") && host.find_first_not_of("0123456789.") == std::string::npos);
    return scheme == "https" || (scheme == "http" && loopback);
}

std::string escapeUrlText(std::string_view text) {
    if (text.empty()) return {};
    return Owned<char, curl_free>{curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()))}.get();
}

std::string encodeBase64(std::string_view bytes) {
    std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    text.pop_back();
    return text;
}

}  // namespace varlo::device
