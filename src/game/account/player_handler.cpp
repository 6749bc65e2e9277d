/*
 * Stands for the local player in the world: it keeps the player's identity and choices, and hands
 * nearly all account work to the parts it owns. awake loads the caches, then start shows the
 * loading panel and begins the sign-in, so the login's results meet parts that are already filled.
 * Those parts write back into this object, as the login does with name and ID, and call
 * updatePlayerInfoIfHome to make the change visible.
 */
#include "game/account/player_handler.h"

#include "engine/core/analytics.h"
#include "engine/core/world.h"
#include "engine/device/platform.h"
#include "game/account/account_parts.h"
#include "game/account/login/social_controller.h"
#include "game/account/names.h"
#include "game/account/profile/picture_catalogue.h"
#include "game/account/settings_keys.h"
#include "game/scene_names.h"
#include "game/shell/home/home_scene_input_handler.h"
#include "game/shell/loading/loading_animator_controller.h"

namespace varlo::account {

using backend::Identifier;
using device::SettingsStore;

PlayerHandler* PlayerHandler::find(const World& world) {
    return world.find<PlayerHandler>(kObjectName);
}

// The parts receive a handler that is still being built, so their constructors may keep the
// reference but must not rely on members initialised after parts_.
PlayerHandler::PlayerHandler() : parts_(std::make_unique<AccountParts>(*this)) {}

// Defined here, where AccountParts is a complete type, as std::unique_ptr needs in order to delete
// it.
PlayerHandler::~PlayerHandler() = default;

void PlayerHandler::awake() {
    BasePlayer::awake();
    if (getHasPushNotificationPermission()) service<device::Notifications>().initialise();
    // Here and not in `start`, so that a screen that starts in the same frame already shows the right player.
    appStartTime_ = service<Clock>().utcNow();
    // Taken from the last run for now; SocialController may lower it when the network comes up
    // without a token.
    playFabFacebookLinked = service<SettingsStore>().getInt(keys::kSocialLinked) == 1;
    parts_->wallet.loadCache();
    parts_->purchases.loadCache();
    parts_->profile.loadCache();
}

void PlayerHandler::start() {
    BasePlayer::start();
    // Must come before the tutorial is loaded below, or this object would go with its scene while
    // the sign-in is under way.
    object().keepAcrossScenes();
    // The login takes the panel away: when it fails, when the device turns out to be signed out,
    // or when the account info is answered.
    shell::showLoadingPanel(world());
    // The first call creates the controller, which starts the network; until the handler is set
    // here, its callbacks have no player to act on.
    SocialController::getInstance(context()).localPlayerHandler = this;
    parts_->firebaseHandler.signIn();
    updatePlayerInfoIfHome();

    auto& settings = service<SettingsStore>();
    if (settings.getInt(keys::kSeenTutorial) == 1) return;
    // Written before the scene loads, so the tutorial opens by itself only once, even if the
    // player quits in the middle of it.
    settings.setInt(keys::kSeenTutorial, 1);
    world().loadScene(scenes::kTutorial);
}

void PlayerHandler::onApplicationPause(bool /*paused*/) {
    // Runs on leaving and on returning alike, as the argument is ignored. During a match the
    // information stays.
    if (!scenes::isMatch(world().sceneName())) eraseCurrentMatchInformation();
}

void PlayerHandler::onApplicationQuit() {
    const auto played = service<Clock>().utcNow() - appStartTime_;
    service<Analytics>().send("App Session Time", {{"Time", static_cast<int>(played.count())}});
    // Unlike a pause, quitting erases it even in the middle of a match.
    eraseCurrentMatchInformation();
    parts_->dailyTickets.scheduleReminder();
}

std::string PlayerHandler::getPlayerName() const {
    // Shows the ID until there is a name; if both are empty, so is the result.
    return playerName.empty() ? playfabID : playerName;
}

std::string PlayerHandler::getProfilePic() const {
    return context().shared<PictureCatalogue>().image(profilePicName);
}

bool PlayerHandler::getHasPushNotificationPermission() const {
    // Android counts as permitted without a stored answer. Elsewhere the setting must be 1, which
    // getPushNotificationPermissions writes.
    return service<device::DeviceInfo>().platform == device::PlatformKind::Android ||
           service<SettingsStore>().getInt(keys::kNotificationsAllowed) == 1;
}

void PlayerHandler::getPushNotificationPermissions() {
    // Kept in the settings, so that awake initialises the notifications by itself at the next
    // launch.
    service<SettingsStore>().setInt(keys::kNotificationsAllowed, 1);
    service<device::Notifications>().initialise();
    // A successful login adds these listeners as well; this call serves a player who agrees after
    // that.
    parts_->firebaseHandler.addFirebaseMessagingListeners();
}

void PlayerHandler::updatePlayerInfoIfHome() {
    // Finds nothing outside the home scene, so callers need not check where the player is.
    if (auto* home = shell::HomeSceneInputHandler::find(world())) home->addPlayerInfo();
}

void PlayerHandler::setPlayerBall(const std::string& itemID) {
    ballType = itemID;
    service<SettingsStore>().setString(keys::PLAYER_BALL_KEY, itemID);
}

void PlayerHandler::setPlayerMallet(const std::string& itemID) {
    malletType = itemID;
    service<SettingsStore>().setString(keys::PLAYER_MALLET_KEY, itemID);
}

bool PlayerHandler::alreadyHasFriend(const std::string& friendName) const {
    // The comparison is exact: "Ann" does not match a friend listed as "ann", so pass the name in
    // the form the list holds.
    return std::ranges::count(friends, friendName, &SocialFriend::titleDisplayName) > 0;
}

// All the rest is handed on.

void PlayerHandler::setProfilePicture(const std::string& name) {
    parts_->profile.setProfilePicture(name);
}

void PlayerHandler::addPoints(int points, bool updateRemote) {
    parts_->profile.addPoints(points, updateRemote);
}

void PlayerHandler::addNewGamePlayed() {
    parts_->profile.addNewGamePlayed();
}

int PlayerHandler::getBestScoreForLevel(const std::string& levelID) const {
    return parts_->profile.getBestScoreForLevel(levelID);
}

void PlayerHandler::checkSetBestScoreForLevel(const std::string& levelID, int score) {
    parts_->profile.checkSetBestScoreForLevel(levelID, score);
}

void PlayerHandler::resetPurchases() {
    // Must come first, as the two reloads below are there to pick up the state after the reset.
    parts_->profile.resetPurchases();
    // What the wallet and the orders held would otherwise be written back at their next change.
    parts_->wallet.loadCache();
    parts_->purchases.loadCache();
}

void PlayerHandler::resetCache(bool deleteUsername) {
    parts_->profile.resetCache(deleteUsername);
}

void PlayerHandler::addCoins(int amount) {
    parts_->wallet.add(backend::kCoins, amount);
}

void PlayerHandler::addGoldTickets(int amount) {
    parts_->wallet.add(backend::kGoldTickets, amount);
}

bool PlayerHandler::hasItem(const std::string& itemID) const {
    return parts_->wallet.hasItem(itemID);
}

void PlayerHandler::showNotEnoughCoinsPopup(const std::string& currency) {
    parts_->purchases.showNotEnoughCoinsPopup(currency);
}

int PlayerHandler::spendable(const std::string& currency) const {
    return parts_->purchases.spendable(currency);
}

void PlayerHandler::payForRoom(int roomID, int cost, const Completion& done) {
    // The fee made here is not handed back. A caller that may need refundRoomFee has to create its
    // own and use the other overload.
    payForRoom(std::make_shared<RoomFee>(RoomFee{.roomID = roomID, .cost = cost}), done);
}

void PlayerHandler::payForRoom(const std::shared_ptr<RoomFee>& fee, const Completion& done) {
    parts_->purchases.payForRoom(fee, done);
}

void PlayerHandler::refundRoomFee(const std::shared_ptr<RoomFee>& fee) {
    parts_->purchases.refundRoomFee(fee);
}

void PlayerHandler::makePurchase(int cost, const std::string& currency, const std::string& itemID,
                                 const std::string& purchaseType, const std::string& catalogVersion,
                                 const PurchaseCompletion& done) {
    // Filled by position and in another order than the parameters: the currency moves behind the
    // type, and the cost goes last. Four of the fields are strings, so a mix-up would still
    // compile.
    parts_->purchases.makePurchase({itemID, purchaseType, currency, catalogVersion, cost}, done);
}

int PlayerHandler::availableTickets() {
    return parts_->dailyTickets.availableTickets();
}

void PlayerHandler::onUsedDailyTickets(int tickets) {
    parts_->dailyTickets.onUsedDailyTickets(tickets);
}

void PlayerHandler::setPlayerName(const std::string& name, const Completion& done) {
    parts_->login.setPlayerName(name, done);
}

void PlayerHandler::linkEmailAccount(const std::string& email, const std::string& password,
                                     const EmailLinkCompletion& done) {
    parts_->links.linkEmailAccount(email, password, done);
}

void PlayerHandler::sendAccountRecoveryEmail(const RecoveryCompletion& done) {
    parts_->links.sendAccountRecoveryEmail(done);
}

void PlayerHandler::linkFacebookAccountToPlayFab(const std::string& token, const Completion& done, bool forceLink) {
    parts_->links.linkFacebookAccountToPlayFab(token, done, forceLink);
}

void PlayerHandler::unlinkFacebookAccount(const Completion& done) {
    parts_->links.unlinkFacebookAccount(done);
}

bool PlayerHandler::mustLogInAgain() const {
    // Remains true until some login succeeds, whether or not the notice about it has been shown.
    return parts_->login.deviceSignedOut();
}

void PlayerHandler::addFriendWithEmail(const std::string& email, const Completion& done) {
    // Only the e-mail address is put in lower case; the three functions below pass their text on
    // unchanged.
    parts_->friendChanges.addFriend(Identifier::Email, lowerCase(email), done);
}

void PlayerHandler::addFriendWithTitleDisplayName(const std::string& displayName, const Completion& done) {
    parts_->friendChanges.addFriend(Identifier::DisplayName, displayName, done);
}

void PlayerHandler::addFriendWithUsername(const std::string& username, const Completion& done) {
    parts_->friendChanges.addFriend(Identifier::Username, username, done);
}

void PlayerHandler::addFriendWithPlayerID(const std::string& playerID, const Completion& done) {
    parts_->friendChanges.addFriend(Identifier::PlayerId, playerID, done);
}

void PlayerHandler::acceptFriendRequest(const std::string& playerID, const std::string& keyForData) {
    parts_->friendChanges.acceptFriendRequest(playerID, keyForData);
}

void PlayerHandler::rejectFriendRequest(const std::string& playerID, const std::string& keyForData) {
    parts_->friendChanges.rejectFriendRequest(playerID, keyForData);
}

void PlayerHandler::deleteFriend(const std::string& playerID, const std::string& firebaseID, bool sendRemote) {
    parts_->friendChanges.deleteFriend(playerID, firebaseID, sendRemote);
}

bool PlayerHandler::hasFriendWithID(const std::string& friendID) const {
    return parts_->friendsList.find(friendID) != nullptr;
}

void PlayerHandler::showFriendRequestPanel(const SocialFriend& potentialFriend) {
    parts_->friendsList.showFriendRequestPanel(potentialFriend);
}

void PlayerHandler::updateCurrentMatchInformation(bool isInProgress, const std::string& matchName,
                                                  const std::string& matchPassword, const std::string& levelID,
                                                  const std::vector<std::string>& playerIDs,
                                                  const std::vector<std::string>& playerNames, int type,
                                                  const Completion& done) {
    // The braces fill a record by position, with the type between the level and the two lists. IDs
    // and names have the same type, so swapping them would go unnoticed by the compiler.
    parts_->invitations.updateCurrentMatchInformation(
        isInProgress, {matchName, matchPassword, levelID, type, playerIDs, playerNames}, done);
}

void PlayerHandler::eraseCurrentMatchInformation() {
    // Reached from a pause outside a match, from quitting and from every successful login, so it
    // is often called when no match was recorded.
    parts_->invitations.eraseCurrentMatchInformation();
}

void PlayerHandler::getFriendsGameInfo() {
    parts_->invitations.getFriendsGameInfo();
}

}  // namespace varlo::account
