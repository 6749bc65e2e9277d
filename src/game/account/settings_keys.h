#pragma once

/// Where the local player is cached in the settings store.
namespace varlo::account::keys {

inline constexpr const char* PLAYER_TICKETS_G_KEY = "player_tickets_g";
inline constexpr const char* PLAYER_TICKETS_R_KEY = "player_tickets_r";
inline constexpr const char* PLAYER_COINS_KEY = "player_coins";
inline constexpr const char* PLAYER_POINTS_KEY = "player_points";
inline constexpr const char* PLAYER_USERNAME_KEY = "player_username";
inline constexpr const char* PLAYER_PROFILE_PIC_KEY = "player_profile_pic";
inline constexpr const char* PLAYER_GAMES_PLAYED_KEY = "player_games_played";
inline constexpr const char* PLAYER_BALL_KEY = "player_ball";
inline constexpr const char* PLAYER_MALLET_KEY = "player_mallet";
inline constexpr const char* UNLOCKED_CHATS_KEY = "unlocked_chats";
inline constexpr const char* UNLOCKED_EMOJIS_KEY = "unlocked_emojis";
/// Followed by an item id.
inline constexpr const char* ITEM_PREFIX = "StoreItemID_";
/// Followed by a course id.
inline constexpr const char* kBestScorePrefix = "bestforlevel_";

inline constexpr const char* kLastTicketClaim = "gold_ticket_time";
inline constexpr const char* kTicketStreak = "cons_gold_ticket_days";
inline constexpr const char* kTicketReminder = "active_ticket_pn";
inline constexpr const char* kNotificationsAllowed = "can_use_push_nots";
/// Purchases and fees whose answer is not known yet, with their order ids and accounts.
inline constexpr const char* kOrders = "player_orders";
/// Where earlier versions kept them: the queue of purchases made offline, the order id under which its oldest entry
/// was sent, and the orders sent without an answer. Read once, into `kOrders`.
inline constexpr const char* kOfflinePurchases = "player_offline_purchases";
inline constexpr const char* kOfflineOrder = "player_offline_order";
inline constexpr const char* kUnansweredOrders = "player_unanswered_orders";
inline constexpr const char* kInventoryMerged = "rm_inv_rec";

inline constexpr const char* kHasLoggedIn = "user_playfab_haslogin";
inline constexpr const char* kSocialLinked = "fb_playfab_linked";
inline constexpr const char* kNameSettled = "default_username_finalized";
inline constexpr const char* kCustomId = "user_custom_id";
/// The backend id of the account whose profile this device keeps, written at each login.
inline constexpr const char* kAccountId = "player_account_id";

inline constexpr const char* kConfirmedFriends = "confirmed_friend_ids";
inline constexpr const char* kFriendsInvited = "number_of_friends_invited";
inline constexpr const char* kSeenTutorial = "has_seen_tutorial";
inline constexpr const char* kSeenAccountHints = "has_seen_prof_onboard";

}  // namespace varlo::account::keys
