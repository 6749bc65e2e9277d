/*
 * Turns plain structs into bytes and back with one pair of templates. Each struct's `fields` ties
 * references to its members, and both templates walk that tuple, so sender and receiver must share
 * its order. The templates add no mark of the type: the reader has to know which message it
 * expects.
 */
#pragma once

#include <optional>
#include <tuple>

#include "services/direct/packing.h"

/// The messages of the direct-connection prototype, which matches do not use. `fields` gives each one's order.
namespace varlo::net {

struct PlayerInfoUpdateMessage {
    int position = 0;
    std::string name;
    std::string profilePic;
    std::string ballType;
    std::string malletType;
    int points = 0;
    int color = 0;
    int gamesPlayed = 0;

    // A new member travels only once it is listed here, and moving an entry changes the layout of
    // the bytes.
    auto fields() { return std::tie(position, name, profilePic, ballType, malletType, points, color, gamesPlayed); }
};

struct AvailableColorsMessage {
    int orangeIndex = 0;
    int redIndex = 0;
    int greenIndex = 0;
    int blueIndex = 0;

    auto fields() { return std::tie(orangeIndex, redIndex, greenIndex, blueIndex); }
};

struct BallUpdateMessage {
    int playerID = 0;
    Vec3 ballPos;
    Quat rotation;

    auto fields() { return std::tie(playerID, ballPos, rotation); }
};

struct MalletUpdateMessage {
    int playerID = 0;
    Vec3 malletPos;
    Quat malletRotation;

    auto fields() { return std::tie(playerID, malletPos, malletRotation); }
};

struct MineExplosionMessage {
    Vec3 position;

    auto fields() { return std::tie(position); }
};

struct NewAttackMessage {
    int player = 0;
    int id = 0;
    std::string type;
    Vec3 position;

    auto fields() { return std::tie(player, id, type, position); }
};

struct NewColorTakenMessage {
    int colorIndex = 0;
    int playerIndex = 0;

    auto fields() { return std::tie(colorIndex, playerIndex); }
};

template <class Message>
std::string writeDirectMessage(Message message) {
    direct::Writer writer;
    std::apply([&](const auto&... each) { (writer.field(each), ...); }, message.fields());
    return writer.bytes();
}

/// Nothing for bytes that are cut short, run on, or are too many for a message.
template <class Message>
std::optional<Message> readDirectMessage(std::string_view bytes) {
    direct::Reader reader{bytes};
    Message message;
    // The tied references let the reader fill `message` directly, from left to right.
    std::apply([&](auto&... each) { (reader.field(each), ...); }, message.fields());
    return reader.complete() ? std::optional{std::move(message)} : std::nullopt;
}

}  // namespace varlo::net
