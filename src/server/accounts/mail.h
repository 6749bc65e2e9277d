#pragma once

#include <filesystem>
#include <string>

#include "engine/core/clock.h"

namespace varlo::server {

struct MailSettings {
    /// As in smtps://mail.example.org. Without one, mail is written to `outbox`.
    std::string relay;
    std::string user;
    std::string password;
    std::string sender = "varlo-server@localhost";
    std::filesystem::path outbox;
    /// Where a player's browser reaches this server.
    std::string publicUrl;
};

struct Mail {
    std::string recipient;
    /// Names its file in the outbox.
    std::string id;
    /// With its headers.
    std::string text;
};

Mail composeRecoveryMail(const MailSettings& settings, const std::string& recipient, const std::string& token,
                         UtcTime now);

/// Waits for the relay, and throws when the mail did not go out. Safe on any thread.
void sendMail(const MailSettings& settings, const Mail& mail);

}  // namespace varlo::server
