#pragma once

#include <functional>
#include <string>

namespace varlo::server {

class AccountHub;

struct PageRequest {
    /// The path with its query.
    std::string target;
    bool isPost = false;
    std::string body;
    /// What the sender's attempts are counted by, as on the account channel.
    std::string from;
};

struct Page {
    int status = 200;
    std::string html;
};

/// The server's one web page, behind the link in a recovery mail. Nothing of the request is written back into it.
void servePage(AccountHub& accounts, const PageRequest& request, const std::function<void(Page)>& respond);

}  // namespace varlo::server
