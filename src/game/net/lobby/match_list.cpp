#include "game/net/lobby/match_list.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/text.h"
#include "engine/ui/builder.h"
#include "game/account/player_handler.h"
#include "game/match/records/level_info.h"
#include "game/net/game_network_manager.h"

namespace varlo::net {

void MatchList::add(PrivateMatchInfoJSON match) {
    if (!match::LevelInfo::isCourse(match.levelid)) return;
    // Every request for friends' matches answers with all of them again, and two friends in one room both name it.
    // A room's name is drawn at random, so it tells one match from another.
    if (std::ranges::find(matches_, match.name, &PrivateMatchInfoJSON::name) != matches_.end()) return;
    auto& cell = world().instantiate(cellTemplate, content.get()).require<MatchCell>();
    cell.playerList->setText(match.playerNames.empty() ? match.name : join(match.playerNames, ", "));
    cell.details->setText(describeMatch(match));
    cell.coursePicture->setPicture("Courses/" + match.levelid);
    cell.price->setNumber(match::LevelInfo::roomPriceOf(match.levelid));
    cell.button->onClick =
        guarded(*this, [this, index = std::ssize(cells_)] { onGameInProgressCellPressed(static_cast<int>(index)); });
    cells_.emplace_back(cell);
    matches_.push_back(std::move(match));
    emptyNote->setActive(false);
}

void MatchList::onGameInProgressCellPressed(int index) {
    selectedMatchIndex_ = index;
    for (int each = 0; each < std::ssize(cells_); ++each)
        cells_[each]->background->color = each == index ? cellHighlightColor : kWhite;
    joinButton->interactable = true;
}

const PrivateMatchInfoJSON* MatchList::selected() const {
    return selectedMatchIndex_ < 0 ? nullptr : &matches_.at(selectedMatchIndex_);
}

std::string describeMatch(const PrivateMatchInfoJSON& match) {
    return fmt::format("{} · {}", match.levelid, match.type == kOneOnOneMatch ? "1 vs 1" : "Group");
}

bool checkRoomPrice(World& world, const std::string& levelID) {
    auto* player = account::PlayerHandler::find(world);
    if (!player) return false;
    if (player->playerCoins >= match::LevelInfo::roomPriceOf(levelID)) return true;
    player->showNotEnoughCoinsPopup("CN");
    return false;
}

void joinPrivateMatch(GameNetworkManager& manager, const PrivateMatchInfoJSON& match) {
    manager.setMultiplayerType(match.type == kOneOnOneMatch);
    manager.joinSpecificInternetMatch(false, seatsOfMatchType(match.type), match.password, match.levelid, match.name,
                                      match::LevelInfo::roomPriceOf(match.levelid));
    if (auto* player = account::PlayerHandler::find(manager.world())) {
        player->updateCurrentMatchInformation(true, match.name, match.password, match.levelid, match.playerids,
                                              match.playerNames, match.type);
    }
}

}  // namespace varlo::net
