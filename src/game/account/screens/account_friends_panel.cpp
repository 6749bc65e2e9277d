/*
 * Shows the friends as cells and keeps one selected, by its index and by a copy of its record. A
 * rebuild looks for the copy's id in the new list, and the buttons send the copy's ids to the
 * player object.
 */
#include "game/account/screens/account_friends_panel.h"

#include "engine/ui/widgets/button.h"
#include "game/account/friends/friend_cell.h"

namespace varlo::account {

void AccountFriendsPanel::addPlayerFriends() {
    const std::vector<SocialFriend>& friends = player().friends;
    const int count = static_cast<int>(friends.size());
    list.show(friends);
    for (int index = 0; index < count; ++index) {
        // Each handler holds an index into this list, so the handlers are set anew with every
        // rebuild.
        list.cells[index]->button->onClick = guarded(*this, [this, index] { onCellSelected(index); });
        if (friends[index].playFabID == selectedFriend_.playFabID) selectedFriendIndex_ = index;
    }
    friendDetailPanel->setActive(count > 0);
    // If the last of five friends (index 4) goes, min(4, 3) selects the new last one. With no
    // friends, min gives -1 and max makes it 0, which `onCellSelected` turns down.
    onCellSelected(std::max(0, std::min(selectedFriendIndex_, count - 1)));
}

void AccountFriendsPanel::onCellSelected(int index) {
    if (index >= std::ssize(player().friends)) return;
    selectedFriendIndex_ = index;
    selectedFriend_ = player().friends[index];
    for (int each = 0; each < std::ssize(list.cells); ++each) list.cells[each]->setSelected(each == index);
    updateSelectedFriendDetail();
}

void AccountFriendsPanel::updateSelectedFriendDetail() {
    const SocialFriend& person = selectedFriend_;
    friendDetail.show(person.titleDisplayName, person.profilePicName, person.numberOfPoints,
                      person.numberOfGamesPlayed);
    friendDetailPendingText->setActive(!person.isMutual());
    friendDetailAcceptButton->setActive(person.isIncoming());
    friendDetailRejectButton->setActive(person.isIncoming());
    // A friend who is neither mutual nor incoming gets the pending text and the delete button
    // alone.
    friendDetailDeleteButton->setActive(!person.isIncoming());
}

void AccountFriendsPanel::onDeleteFriendPressed() {
    player().deleteFriend(selectedFriend_.playFabID, "", true);
}

void AccountFriendsPanel::onAcceptFriendRequestPressed() {
    player().acceptFriendRequest(selectedFriend_.playFabID, selectedFriend_.firebaseDataID);
}

void AccountFriendsPanel::onRejectFriendRequestPressed() {
    // Rejecting rebuilds the list at once, which replaces the selection.
    const SocialFriend person = selectedFriend_;
    player().rejectFriendRequest(person.playFabID, person.firebaseDataID);
}

}  // namespace varlo::account
