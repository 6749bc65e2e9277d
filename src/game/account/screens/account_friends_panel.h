#pragma once

#include "game/account/screens/account_screen.h"

namespace varlo::account {

/// The account screen's list of friends, with the selected one in detail.
class AccountFriendsPanel final : public AccountScreen {
public:
    /// Rebuilds the list. The selection stays on its friend or, when that one has gone, at its place.
    void addPlayerFriends();
    void onCellSelected(int index);
    void onDeleteFriendPressed();
    void onAcceptFriendRequestPressed();
    void onRejectFriendRequestPressed();

    FriendListView list;
    ProfileView friendDetail;
    Ref<GameObject> friendDetailPanel;
    Ref<GameObject> friendDetailPendingText;
    Ref<GameObject> friendDetailAcceptButton;
    Ref<GameObject> friendDetailRejectButton;
    Ref<GameObject> friendDetailDeleteButton;

private:
    void updateSelectedFriendDetail();

    int selectedFriendIndex_ = 0;
    /// A copy, so that a button acts on the friend who is shown even when the list has moved on.
    SocialFriend selectedFriend_;
};

}  // namespace varlo::account
