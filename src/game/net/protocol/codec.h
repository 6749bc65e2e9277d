#pragma once

#include <optional>
#include <span>
#include <stdexcept>

#include "game/net/protocol/messages.h"
#include "services/rooms/value.h"

namespace varlo::net {

/// An event that is malformed, or not its sender's to send. The message says what is wrong with it.
class BadEvent : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Nothing for a code that no message has.
std::optional<Rules> rulesOf(uint8_t code);
Rules rulesOf(const Message& message);

/// `playerIDs` holds the player id of each seat.
rooms::Value encode(Message message, std::span<const int> playerIDs);
/// The seat of that player or, once it has left, of whoever took its place. Seats are in the order of their ids, so a
/// leaver's place can still be told. -1 in an empty roster.
int seatOrNextOf(int playerID, std::span<const int> playerIDs);

/// Throws a `BadEvent`.
Message decode(uint8_t code, const rooms::Value& content, int sender, std::span<const int> playerIDs);

}  // namespace varlo::net
