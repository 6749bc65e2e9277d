/*
 * Builds the collaborators together and hands each the same two references, through which they
 * reach the player and one another.
 */
#pragma once

#include "game/account/cloud/firebase_handler.h"
#include "game/account/friends/friend_changes.h"
#include "game/account/friends/friends_list.h"
#include "game/account/friends/invitations.h"
#include "game/account/login/account_links.h"
#include "game/account/login/login.h"
#include "game/account/profile/profile.h"
#include "game/account/wallet/daily_tickets.h"
#include "game/account/wallet/purchases.h"
#include "game/account/wallet/wallet.h"

namespace varlo::account {

/// The collaborators of one `PlayerHandler`, one concern each.
struct AccountParts {
    explicit AccountParts(PlayerHandler& owner) : player(owner) {}

    // Must stay first: members are initialised in the order of their declaration, and those below
    // read it. They also receive `*this` while later ones do not exist yet, so a constructor may
    // keep that reference but not use the parts behind it.
    PlayerHandler& player;
    Profile profile{player, *this};
    Wallet wallet{player, *this};
    Purchases purchases{player, *this};
    DailyTickets dailyTickets{player, *this};
    Login login{player, *this};
    AccountLinks links{player, *this};
    FirebaseHandler firebaseHandler{player, *this};
    FriendsList friendsList{player, *this};
    FriendChanges friendChanges{player, *this};
    Invitations invitations{player, *this};
};

}  // namespace varlo::account
