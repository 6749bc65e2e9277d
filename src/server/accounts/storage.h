#pragma once

#include "server/core/database.h"

namespace varlo::server {

/// Refuses, inside the transaction that has just written it, more than one account may store: its user data, its list
/// of friends in the cloud and its entries in others' sections, counted in bytes of their keys and values.
void checkStorage(Database& database, const std::string& account);

}  // namespace varlo::server
