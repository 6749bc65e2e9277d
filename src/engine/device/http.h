#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace varlo::device {

struct HttpRequest {
    struct FilePart {
        std::string field;
        std::string fileName;
        std::string contentType;
        std::string bytes;
    };

    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// Sent as multipart form data in place of `body`.
    std::optional<FilePart> file;
};

struct HttpResponse {
    int status = 0;  ///< 0 when no answer came.
    std::string body;
    std::string error;  ///< Empty for a status below 400.
};

/// Web requests that never hold up a frame. Certificates are verified and redirects are not followed.
class Http final : public System {
public:
    Http();
    ~Http() override;

    /// `done` is called exactly once, at the beginning of a later frame.
    void post(HttpRequest request, std::function<void(const HttpResponse&)> done);
    bool busy() const;

    void deliver() override;

private:
    struct Transfers;
    std::unique_ptr<Transfers> transfers_;
};

/// HTTPS, or plain HTTP that never leaves this machine.
bool isConfidentialUrl(const std::string& url);
/// Percent-encodes all but letters, digits and "-._~".
std::string escapeUrlText(std::string_view text);
std::string encodeBase64(std::string_view bytes);

}  // namespace varlo::device
