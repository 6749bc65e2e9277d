#pragma once

#include "server/core/database.h"

namespace varlo::server {

/// Runs `write` inside the caller's transaction and refuses it, rolling it back, when it leaves `account` storing more
/// than an account may: its user data, its list of friends in the cloud and its entries in others' sections, counted in
/// bytes of their keys and values. A write that leaves it storing no more than before is always taken, so that an
/// account over the share, such as one filled before there was one, can always make room.
void storing(Database& database, const std::string& account, const std::function<void()>& write);

}  // namespace varlo::server
