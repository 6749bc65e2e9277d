/*
 * Keeps the players and their seats in step with the room. A seat is an index into playersData, so
 * removing one shifts those behind it, and the local position, the bots and the current turn have
 * to follow. While the match gathers, joins and leaves refill the seats and the local player is
 * announced again. During play a leaver's progress is saved before the seat goes, and the master
 * drops anyone who has no seat.
 */
#include "game/net/roster/roster.h"

#include "engine/core/log.h"
#include "game/account/player_handler.h"
#include "game/account/profile/picture_catalogue.h"
#include "game/bots/ai_controller.h"
#include "game/match/game_controller.h"
#include "game/match/pieces/player_controller.h"
#include "game/match/records/item_catalogue.h"
#include "game/net/network_parts.h"
#include "game/net/pregame/color_selection_handler.h"

namespace varlo::net {
namespace {

// The record has to outlive the change from colour selection to the match, so no scene cleans it
// up; eraseSeat and destroyRecords do.
match::BasePlayer& blankRecord(World& world, int playerID) {
    GameObject& object = world.create("PlayerInfo").setTag("PlayerInfo");
    object.keepAcrossScenes();
    auto& record = object.add<match::BasePlayer>();
    record.photonPlayerID = playerID;
    return record;
}

ProfileInfoMsg profileOf(const match::BasePlayer& player, int seat) {
    return {seat,
            player.getPlayerName(),
            player.malletType,
            player.ballType,
            player.profilePicName,
            player.gamesPlayed,
            player.playerPoints};
}

/// The names of a peer's items go on to form paths, so only those of the catalogues are kept.
void fill(match::BasePlayer& record, const ProfileInfoMsg& profile) {
    const auto& items = record.context().shared<match::ItemCatalogue>();
    record.playerName = profile.name;
    record.malletType = items.mallet(profile.malletType).data_name;
    record.ballType = items.ball(profile.ballType).data_name;
    record.profilePicName = record.context().shared<account::PictureCatalogue>().known(profile.profilePicName);
    // The counts come from a peer, so negative ones are raised to 0 before the level is worked
    // out.
    record.gamesPlayed = std::max(profile.gamesPlayed, 0);
    record.playerPoints = std::max(profile.points, 0);
    record.calculateCurrentLevel();
}

}  // namespace

std::vector<int> Roster::playerIDs() const {
    std::vector<int> ids;
    ids.reserve(net_.playersData.size());
    for (const auto& player : net_.playersData) ids.push_back(player->photonPlayerID);
    return ids;
}

int Roster::seatOf(int playerID) const {
    for (int seat = 0; seat < net_.seatCount(); ++seat)
        if (net_.participant(seat).photonPlayerID == playerID) return seat;
    // Callers test for this -1, as a room player may have no seat.
    return -1;
}

// May be called again at any time while gathering: players already seated are skipped, and new
// ones are added until the seats run out.
void Roster::seatRoomPlayers() {
    const int localID = rooms().localPlayerId();
    // The tutorial seats its player before there is any room.
    for (int id : rooms().room() ? rooms().players() : std::vector{localID})
        if (seatOf(id) < 0 && net_.seatCount() < match::kMaxSeats)
            net_.playersData.emplace_back(blankRecord(world(), id));
    // If the local player found no seat, the -1 becomes 0, so the position stays usable as an
    // index.
    net_.localPlayerPosition = std::max(seatOf(localID), 0);
}

void Roster::sendRemoteProfileInfo() {
    // The message carries the local seat, which is known only after seating.
    if (net_.playersData.empty()) seatRoomPlayers();
    if (const auto* local = account::PlayerHandler::find(world()))
        parts().events.send(profileOf(*local, net_.localPlayerPosition));
}

void Roster::setPlayerInfo(const ProfileInfoMsg& profile) {
    match::BasePlayer& record = blankRecord(world(), 0);
    record.object().setName(fmt::format("PlayerInfo{}", profile.seat));
    fill(record, profile);
    net_.playersData.emplace_back(record);
}

void Roster::updateLocalUserInfo() {
    if (const auto* local = account::PlayerHandler::find(world()))
        setPlayerInfo(profileOf(*local, net_.localPlayerPosition));
}

void Roster::announceLocalSeat() {
    sendRemoteProfileInfo();
    const int color = net_.participant(net_.localPlayerPosition).selectedColor;
    // Before a colour is chosen there is nothing to announce.
    if (match::isColor(color)) net_.sendRemoteColorTakenEvent(color);
}

void Roster::handleProfileInfoMessage(const ProfileInfoMsg& profile) {
    match::BasePlayer& record = net_.participant(profile.seat);
    fill(record, profile);
    if (net_.profileInfoUpdateCallback)
        net_.profileInfoUpdateCallback(profile.seat, record.photonPlayerID == rooms().masterId());
}

void Roster::onPlayerJoined(int playerID) {
    if (playerID == rooms().localPlayerId()) return;
    // Nobody can take a seat after gathering, so a late joiner is only turned away.
    if (parts().phase != MatchPhase::Gathering) return dropStrangers();
    // Until then there are no seats, and the room will be read as it is.
    if (!parts().events.colorSelectionSceneLoaded()) return;

    // Bots give up their seats before the humans are seated; otherwise they could fill the places
    // that the newcomer needs.
    net_.removeAllBots();
    seatRoomPlayers();
    if (auto* room = ColorSelectionHandler::find(world())) {
        log().info("Stop Bot Countdown");
        room->stopBotCountdown();
        room->updateAllPlayers();
    }
    // The newcomer has not heard the local profile and colour yet, so both are sent again.
    announceLocalSeat();
}

void Roster::onPlayerLeft(int playerID) {
    // A player without a seat skips this block, but an answer still owed to a colour claim is
    // cleared below. Once the match is over, the seat is kept.
    if (const int seat = seatOf(playerID); seat >= 0) {
        if (parts().phase == MatchPhase::Gathering) removePlayerAtIndexInColorSelection(seat);
        if (parts().phase == MatchPhase::Playing) removePlayerAtIndexInGame(seat);
    }
    if (parts().phase == MatchPhase::Gathering) {
        parts().colors.onPlayerLeft(playerID);
    } else {
        dropStrangers();
    }
    // A copy, since the callback may clear itself.
    if (const auto callback = net_.playerDisconnectedCallback) callback();
}

// Erasing seat 0 moves a local player from 2 to 1, and a bot from 3 to 2. References to the erased
// record must not be used afterwards.
void Roster::eraseSeat(int seat) {
    destroy(net_.participant(seat).object());
    net_.playersData.erase(net_.playersData.begin() + seat);
    if (net_.localPlayerPosition > seat) --net_.localPlayerPosition;
    for (int later = seat; later < net_.seatCount(); ++later)
        if (const auto& bot = net_.participant(later).aiController) bot->playerPosition = later;
}

void Roster::removePlayerAtIndexInColorSelection(int seat) {
    eraseSeat(seat);
    // The local seat number may have changed, so profile and colour go out again under the new
    // one.
    announceLocalSeat();
    if (auto* room = ColorSelectionHandler::find(world())) room->updateAllPlayers();
}

void Roster::removePlayerAtIndexInGame(int seat) {
    const match::BasePlayer& leaver = net_.participant(seat);
    // Position and progress are saved under the player's name while the record and its ball still
    // exist.
    net_.savedUserBallPos[leaver.playerName] = net_.getPlayerBallPos(seat);
    net_.savedUserCompletion[leaver.playerName] = leaver.wicketProgress;

    const bool heldTurn = seat == net_.currentPlayer;
    // A turn that goes on keeps its elapsed time in the rebuilt panels. If the leaver held the
    // turn, a new one begins and there is no time to carry over.
    const std::optional<float> elapsed = heldTurn ? std::nullopt : parts().panels.timeOfRunningTurn();
    // The game controller drops the seat first, while its numbering still agrees with the list.
    game().removeSeat(seat);
    eraseSeat(seat);
    // If seat 0 leaves during the turn of seat 2, the turn stays with the same player, now at 1.
    // If the leaver held it, the index stays and points to the next player; when seat 3 of 4
    // leaves, 3 % 3 wraps to seat 0.
    if (seat < net_.currentPlayer) --net_.currentPlayer;
    net_.currentPlayer %= net_.seatCount();
    parts().panels.rebuild(elapsed);

    if (heldTurn) {
        net_.UpdateCurrentPlayer(net_.currentPlayer);
        // The leaver's shot broke off, and each device may have heard a different part of it.
        if (net_.currentPlayer == net_.localPlayerPosition) parts().poses.sendEveryBall();
    }
    // Sent again because the local seat number may have moved.
    net_.sendRemoteColorTakenEvent(net_.participant(net_.localPlayerPosition).selectedColor);
}

void Roster::ensureColor(int seat) {
    int& color = net_.participant(seat).selectedColor;
    // Takes the lowest free colour. At least one must be free, or at(0) throws.
    if (!match::isColor(color)) color = net_.getAvailableColors().at(0);
}

void Roster::keepOnlyReadySeats() {
    // Runs from the back, so that erasing a seat does not shift those still to be looked at.
    // eraseSeat keeps localPlayerPosition right for the comparison below.
    for (int seat = net_.seatCount() - 1; seat >= 0; --seat) {
        const match::BasePlayer& player = net_.participant(seat);
        if (player.isBot || seat == net_.localPlayerPosition) {
            ensureColor(seat);
        } else if (!match::isColor(player.selectedColor)) {
            // Another human who has not settled on a colour loses the seat, while bots and the
            // local player are given one.
            eraseSeat(seat);
        }
    }
}

// Only the master acts, so the devices do not all drop the same player. An id that matches a bot's
// record does not count as seated, since bot ids are plain numbers too.
void Roster::dropStrangers() {
    if (!rooms().isMaster()) return;
    for (int id : rooms().otherPlayers())
        if (const int seat = seatOf(id); seat < 0 || net_.participant(seat).isBot) rooms().dropPlayer(id);
}

void Roster::keepOnlyLocalSeat() {
    for (int seat = net_.seatCount() - 1; seat >= 0; --seat)
        if (seat != net_.localPlayerPosition) eraseSeat(seat);
    ensureColor(net_.localPlayerPosition);
}

// Destroys the objects but leaves the list as it is; entries that are already null are skipped.
void Roster::destroyRecords() {
    for (const auto& player : net_.playersData)
        if (player) destroy(player->object());
}

}  // namespace varlo::net
