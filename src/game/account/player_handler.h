#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "game/account/friends/social_friend.h"
#include "game/match/records/base_player.h"

namespace varlo::account {

struct AccountParts;
struct RoomFee;

using Completion = std::function<void(bool success)>;
using PurchaseCompletion = std::function<void(bool success, const std::string& itemID)>;
using EmailLinkCompletion = std::function<void(bool success, bool facebookConnected, const std::string& errorMessage)>;
/// `refusal` holds the server's words when it refused for the moment, saying whose attempts are spent and when to try
/// again; else it is empty.
using RecoveryCompletion = std::function<void(bool success, const std::string& refusal)>;

/// What the calendar gives for one gold ticket.
inline constexpr int kCoinsPerGoldTicket = 5;

/// The one local player, on the persistent object "Player": profile, wallet, account, friends and invitations.
/// It is the face that everything else sees; the work is done by the collaborators in `AccountParts`.
///
/// A completion may be empty. It is called exactly once, perhaps before the operation returns.
class PlayerHandler final : public match::BasePlayer {
public:
    static constexpr const char* kObjectName = "Player";
    /// Null while there is no such object.
    static PlayerHandler* find(const World& world);

    PlayerHandler();
    ~PlayerHandler() override;

    // Profile and progress.

    /// The display name, or the backend id for want of one.
    std::string getPlayerName() const override;
    int getPlayerLevel() const { return playerLevel; }
    void setProfilePicture(const std::string& name);
    /// The image resource of the player's picture.
    std::string getProfilePic() const;
    using BasePlayer::addPoints;
    /// Without `updateRemote` the points are neither cached nor sent.
    void addPoints(int points, bool updateRemote);
    void addNewGamePlayed();
    /// The fewest strokes on that course; -1 when there is no score yet.
    int getBestScoreForLevel(const std::string& levelID) const;
    void checkSetBestScoreForLevel(const std::string& levelID, int score);
    bool getHasPushNotificationPermission() const;
    /// The user has allowed notifications.
    void getPushNotificationPermissions();
    void updatePlayerInfoIfHome();
    void resetPurchases();
    void resetCache(bool deleteUsername);

    // Wallet. A currency is "CN", "GT" or "RT".

    void addCoins(int amount);
    void addGoldTickets(int amount);
    bool hasItem(const std::string& itemID) const;
    void setPlayerBall(const std::string& itemID);
    void setPlayerMallet(const std::string& itemID);
    void showNotEnoughCoinsPopup(const std::string& currency);
    /// What can be spent now: the balance less what purchases and fees whose answers are not known may yet cost.
    int spendable(const std::string& currency) const;
    void payForRoom(int roomID, int cost, const Completion& done);
    /// Sending `fee` again, after a failure, reuses its order id.
    void payForRoom(const std::shared_ptr<RoomFee>& fee, const Completion& done);
    /// Pays `fee` back now if it is paid, or as soon as its receipt comes; nothing if it is never paid.
    void refundRoomFee(const std::shared_ptr<RoomFee>& fee);
    /// `purchaseType` is "Mallet", "Ball", "Chat", "Emoji", "ProfilePicture" or "CurrencyExchange".
    void makePurchase(int cost, const std::string& currency, const std::string& itemID, const std::string& purchaseType,
                      const std::string& catalogVersion, const PurchaseCompletion& done);
    /// The gold tickets that can be claimed now, 0 to 5.
    int availableTickets();
    void onUsedDailyTickets(int tickets);

    // Account.

    using BasePlayer::setPlayerName;
    void setPlayerName(const std::string& name, const Completion& done);
    /// An address that belongs to another account switches this device to that account.
    void linkEmailAccount(const std::string& email, const std::string& password, const EmailLinkCompletion& done);
    void sendAccountRecoveryEmail(const RecoveryCompletion& done);
    void linkFacebookAccountToPlayFab(const std::string& token, const Completion& done, bool forceLink);
    void unlinkFacebookAccount(const Completion& done);
    /// A password reset has signed this device out of its account; `linkEmailAccount` logs it in again.
    bool mustLogInAgain() const;

    // Friends.

    void addFriendWithEmail(const std::string& email, const Completion& done = {});
    void addFriendWithTitleDisplayName(const std::string& displayName, const Completion& done = {});
    void addFriendWithUsername(const std::string& username, const Completion& done = {});
    void addFriendWithPlayerID(const std::string& playerID, const Completion& done = {});
    void acceptFriendRequest(const std::string& playerID, const std::string& keyForData);
    void rejectFriendRequest(const std::string& playerID, const std::string& keyForData);
    void deleteFriend(const std::string& playerID, const std::string& firebaseID, bool sendRemote);
    bool alreadyHasFriend(const std::string& friendName) const;
    bool hasFriendWithID(const std::string& friendID) const;
    void showFriendRequestPanel(const SocialFriend& potentialFriend);

    // Private matches.

    /// Records the private match that the player is in and, unless it `isInProgress`, invites the others.
    void updateCurrentMatchInformation(bool isInProgress, const std::string& matchName,
                                       const std::string& matchPassword, const std::string& levelID,
                                       const std::vector<std::string>& playerIDs,
                                       const std::vector<std::string>& playerNames, int type,
                                       const Completion& done = {});
    void eraseCurrentMatchInformation();
    /// Each friend's running match that includes this player goes to the home screen or the private lobby.
    void getFriendsGameInfo();

    /// Told of every change to `friends`, for as long as its screen lives.
    FriendsListenerSlot friendsUpdateListener;
    std::vector<SocialFriend> friends;
    std::vector<int> unlockedChats;
    std::vector<int> unlockedEmojis;
    std::string joinGamePanelPrefab = "Popups/JoinGamePanel";
    std::string notEnoughCoinsPopupPrefab = "Popups/NotEnoughCoinsPopup";
    int playerCoins = 0;
    int playerTicketsRegular = 0;
    int playerTicketsGold = 0;
    bool playFabFacebookLinked = false;
    bool emailLinked = false;
    /// Empty until the first login of this run.
    std::string playfabID;

private:
    void awake() override;
    void start() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

    std::unique_ptr<AccountParts> parts_;
    UtcTime appStartTime_;
};

}  // namespace varlo::account
