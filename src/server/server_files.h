#pragma once

#include <cstdint>

/// What the server inside the game and `varlo-server` agree on, so that either can run on the other's folder.
namespace varlo::server {

inline constexpr const char* kDatabaseFile = "server.db";
inline constexpr const char* kOutboxFolder = "outbox";
inline constexpr uint16_t kDefaultPort = 7457;

}  // namespace varlo::server
