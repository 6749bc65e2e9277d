/*
 * Keeps the listed matches and their cells in one vector, with the room's name as the key and the
 * selection as an index into it. Matches come in through add, and leave when the last friend
 * naming them stops doing so or when a join finds them gone. Removal keeps the selection and the
 * join button in step with the vector. The free functions check the fee and carry out the join.
 */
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
    if (indexOf(match.name) >= 0) return;
    auto& cell = world().instantiate(cellTemplate, content.get()).require<MatchCell>();
    cell.playerList->setText(match.playerNames.empty() ? match.name : join(match.playerNames, ", "));
    cell.details->setText(describeMatch(match));
    cell.coursePicture->setPicture("Courses/" + match.levelid);
    cell.price->setNumber(match::LevelInfo::roomPriceOf(match.levelid));
    // The click looks the index up by name, because removing an earlier entry moves the later ones
    // down and a stored index would then select the wrong match.
    cell.button->onClick = guarded(*this, [this, name = match.name] { onGameInProgressCellPressed(indexOf(name)); });
    entries_.push_back({std::move(match), cell, {}});
    emptyNote->setActive(false);
}

// A friend's record names one match at most, so the friend is taken off every other entry. If A
// and B both list room X and A now names Y, X stays for B; once B's record is empty, X goes. An
// entry that this friend never listed is untouched, which keeps matches that came by invitation.
void MatchList::onRecordRead(const std::string& friendID, const std::string& runningName) {
    // Names are gathered first, since remove erases from the vector that the loop is walking.
    std::vector<std::string> ended;
    for (Entry& entry : entries_) {
        std::vector<std::string>& by = entry.listedBy;
        if (entry.match.name == runningName) {
            if (std::ranges::count(by, friendID) == 0) by.push_back(friendID);
        } else if (std::erase(by, friendID) > 0 && by.empty()) {
            ended.push_back(entry.match.name);
        }
    }
    for (const std::string& name : ended) remove(name);
}

void MatchList::remove(const std::string& matchName) {
    const int index = indexOf(matchName);
    if (index < 0) return;
    // The cell goes first, while the entry that refers to it still exists.
    destroy(entries_[index].cell->object());
    entries_.erase(entries_.begin() + index);
    if (selectedMatchIndex_ == index) {
        selectedMatchIndex_ = -1;
        joinButton->interactable = false;
    } else if (selectedMatchIndex_ > index) {
        // The selected match has moved down one place: with 3 selected and 1 removed, it is now at
        // 2.
        --selectedMatchIndex_;
    }
    emptyNote->setActive(entries_.empty());
}

void MatchList::removeSelected() {
    // A copy of the name, which goes with its entry.
    if (const PrivateMatchInfoJSON* match = selected()) remove(std::string{match->name});
}

void MatchList::onGameInProgressCellPressed(int index) {
    selectedMatchIndex_ = index;
    for (int each = 0; each < std::ssize(entries_); ++each)
        entries_[each].cell->background->color = each == index ? cellHighlightColor : kWhite;
    joinButton->interactable = true;
}

// The pointer leads into the vector, so it holds only until a match is added or removed.
const PrivateMatchInfoJSON* MatchList::selected() const {
    return selectedMatchIndex_ < 0 ? nullptr : &entries_.at(selectedMatchIndex_).match;
}

int MatchList::indexOf(const std::string& matchName) const {
    const auto found = std::ranges::find(entries_, matchName,
                                         [](const Entry& entry) -> const std::string& { return entry.match.name; });
    return found == entries_.end() ? -1 : static_cast<int>(found - entries_.begin());
}

std::string describeMatch(const PrivateMatchInfoJSON& match) {
    return fmt::format("{} · {}", match.levelid, match.type == kOneOnOneMatch ? "1 vs 1" : "Group");
}

// A balance equal to the price is enough. Without a player the answer is false and no popup is
// shown.
bool checkRoomPrice(World& world, const std::string& levelID) {
    auto* player = account::PlayerHandler::find(world);
    if (!player) return false;
    // What an unanswered purchase may yet cost is not there to pay the fee with, as the store does not spend it either.
    if (player->spendable("CN") >= match::LevelInfo::roomPriceOf(levelID)) return true;
    player->showNotEnoughCoinsPopup("CN");
    return false;
}

void joinPrivateMatch(GameNetworkManager& manager, const PrivateMatchInfoJSON& match) {
    manager.setMultiplayerType(match.type == kOneOnOneMatch);
    manager.joinSpecificInternetMatch(false, seatsOfMatchType(match.type), match.password, match.levelid, match.name,
                                      match::LevelInfo::roomPriceOf(match.levelid));
    if (auto* player = account::PlayerHandler::find(manager.world())) {
        // Recorded without waiting for the answer to the join. The leading true goes with a joined
        // match; the lobby that makes a room passes false.
        player->updateCurrentMatchInformation(true, match.name, match.password, match.levelid, match.playerids,
                                              match.playerNames, match.type);
    }
}

}  // namespace varlo::net
