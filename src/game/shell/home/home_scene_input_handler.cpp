/*
 * Runs the home screen: it closes the room connection, fills in the player's card, greets the
 * player and turns button presses into panels and scene changes. Filling the card and greeting
 * wait for a late start, because they need a player that has started. Joining a listed match is a
 * chain: the button prepares the network manager, begins the wait and connects, and the callback
 * then joins whichever match is selected. The player is looked up anew for each use, and may be
 * missing.
 */
#include "game/shell/home/home_scene_input_handler.h"

#include "engine/core/analytics.h"
#include "engine/device/settings_store.h"
#include "engine/ui/widgets/slider.h"
#include "game/account/player_handler.h"
#include "game/account/profile/picture_catalogue.h"
#include "game/configuration.h"
#include "game/net/game_network_manager.h"
#include "game/net/lobby/match_choice.h"
#include "game/net/lobby/match_list.h"
#include "game/net/lobby/room_request_wait.h"
#include "game/scene_names.h"
#include "game/shell/calendar/calendar_controller.h"
#include "game/shell/home/home_player_card.h"
#include "game/shell/sound/sounds_controller.h"
#include "game/shell/startup/last_scene_type.h"
#include "services/rooms/room_service.h"

namespace varlo::shell {
namespace {

using account::PlayerHandler;

constexpr const char* kFirstTimeKey = "first_time_in_app";

struct GamesLoaded {
    bool once = false;
};

/// Starts after everything that is already waiting to.
class LateStart final : public Component {
public:
    explicit LateStart(std::function<void()> action) : action_(std::move(action)) {}

private:
    void start() override { action_(); }

    std::function<void()> action_;
};

}  // namespace

// Like the calendar's flag, this is a reference into shared state that callers can set.
bool& HomeSceneInputHandler::GamesLoadedForFirstTime(Context& context) {
    return context.shared<GamesLoaded>().once;
}

void HomeSceneInputHandler::awake() {
    joinWait_ = object().add<net::RoomRequestWait>();
    joinWait_->onFailureRead = guarded(*this, [this](net::RoomRequestWait::Failure failure) {
        // A room that is gone takes its match off the list. After any other failure the match
        // stays and can be tried again.
        if (failure == net::RoomRequestWait::Failure::Gone) gamesInPlay->removeSelected();
    });
}

void HomeSceneInputHandler::start() {
    closeRoomService();
    // At launch the player has only just been made, and has yet to start.
    object().add<LateStart>([this] {
        addPlayerInfo();
        // A new player is on the way to the tutorial, and is greeted on coming back from it.
        if (!world().sceneLoadPending()) greet();
    });
}

void HomeSceneInputHandler::closeRoomService() {
    // Set first, so that it already holds when the leaving and disconnecting below are noticed.
    if (auto* manager = net::GameNetworkManager::find(world())) manager->didDisconnectOnPurpose = true;
    auto& rooms = service<rooms::RoomService>();
    // Works from the inside out, room, lobby, connection, and leaves just what has been entered.
    // The disconnect is called in any case.
    if (rooms.room()) rooms.leaveRoom();
    if (rooms.inLobby()) rooms.leaveLobby();
    rooms.disconnect();
}

void HomeSceneInputHandler::greet() {
    auto& settings = service<device::SettingsStore>();
    // Zero marks the first greeting. The 1 written at the end of this block keeps later visits
    // from bringing these panels up again.
    if (settings.getInt(kFirstTimeKey) == 0) {
        const PlayerHandler* player = PlayerHandler::find(world());
        // A missing player counts as one without a chosen picture, so the picture panel and its
        // pointer are shown.
        const bool hasChosenPicture = player && player->profilePicName != account::kDefaultMale &&
                                      player->profilePicName != account::kDefaultFemale;
        freeCoinsPanel->setActive(settings.getInt("received_free_coins") != 1);
        defaultProfilePicPanel->setActive(!hasChosenPicture);
        profilePicturePointer->setActive(!hasChosenPicture);
        settings.setInt(kFirstTimeKey, 1);
    }
    // The exchange sets the flag and yields its old value in one step, so just the first greeting
    // of a run opens the calendar.
    if (!std::exchange(CalendarController::hasSeenCalendarOnStart(context()), true)) showCalendar(true);
}

void HomeSceneInputHandler::addPlayerInfo() {
    PlayerHandler* player = PlayerHandler::find(world());
    if (!player) return;
    // This method runs again after a default picture is chosen, so its steps must bear repeating.
    player->eraseCurrentMatchInformation();
    player->friendsUpdateListener = nullptr;
    playerCard->show(*player);
    const bool ticketWaits = player->availableTickets() > 0;
    for (const Ref<GameObject>& badge : ticketAvailableNots) badge->setActive(ticketWaits);
    // The calendar's numbers are refreshed here even while its panel is hidden, so they are
    // current when it opens.
    calendarPanel->require<CalendarController>().updateLocalData();
}

void HomeSceneInputHandler::addLobbyInfo(bool isOneOnOne, bool isPlayAlone) {
    // Made at the first call and reused afterwards, so a second choice overwrites the first
    // instead of adding another object.
    if (!lobbyInfo) lobbyInfo = world().create(net::LobbyInfo::kObjectName).add<net::LobbyInfo>();
    // Without this the object would go with the home scene, and the choice with it.
    lobbyInfo->object().keepAcrossScenes();
    lobbyInfo->isOneOnOne = isOneOnOne;
    lobbyInfo->isPlayAlone = isPlayAlone;
}

void HomeSceneInputHandler::open(const char* scene) {
    playClick(world());
    world().loadScene(scene);
}

void HomeSceneInputHandler::onPublicPressed() {
    open(scenes::kPublicLobby);
}

void HomeSceneInputHandler::onPrivatePressed() {
    open(scenes::kPrivateLobby);
}

void HomeSceneInputHandler::loadAccountScene() {
    open(scenes::kAccount);
}

void HomeSceneInputHandler::loadAddFriendsScene() {
    open(scenes::kAddFriends);
}

void HomeSceneInputHandler::loadStoreScene() {
    open(scenes::kStore);
}

void HomeSceneInputHandler::loadInfoScene() {
    open(scenes::kInfo);
}

void HomeSceneInputHandler::onSoloPressed() {
    playClick(world());
    showCoursePicker(true);
}

void HomeSceneInputHandler::onBackButtonPressed() {
    playClick(world());
    showCoursePicker(false);
}

// The picker and the objects it covers are switched in opposite directions, so the same call with
// false restores the screen.
void HomeSceneInputHandler::showCoursePicker(bool shown) {
    levelSelectionScene->setActive(shown);
    for (const Ref<GameObject>& covered : hiddenByCoursePicker) covered->setActive(!shown);
}

void HomeSceneInputHandler::onLevelSelected(const std::string& levelID) {
    // A selection that arrives while the picker is hidden is ignored.
    if (!levelSelectionScene->activeSelf()) return;
    // The chosen level reaches the next scene through this object. If there is none, the scene
    // opens all the same, with no level noted.
    if (LastSceneType* stack = LastSceneType::find(world())) stack->selectedLevelName = levelID;
    open(scenes::kColorSelection);
}

// This is a toggle: called with the panel open, it closes it. An opening is reported to analytics
// unless it came from the greeting.
void HomeSceneInputHandler::showCalendar(bool calledFromStart) {
    const bool shown = !calendarPanel->activeSelf();
    calendarPanel->setActive(shown);
    if (shown && !calledFromStart) service<Analytics>().send("Looked at Calendar");
}

void HomeSceneInputHandler::setDefaultProfilePicture(bool male) {
    if (PlayerHandler* player = PlayerHandler::find(world()))
        player->setProfilePicture(male ? account::kDefaultMale : account::kDefaultFemale);
    // Fills the card again so that the new picture shows at once. The panel below closes even if
    // there was no player to change.
    addPlayerInfo();
    defaultProfilePicPanel->setActive(false);
}

void HomeSceneInputHandler::addMatch(const std::vector<std::string>& playerList,
                                     const std::vector<std::string>& playerids, const std::string& matchName,
                                     const std::string& levelID, const std::string& password, int type) {
    // The panel opens for the first match of an empty list. Later ones leave it as it is, so a
    // player who has put it away is not interrupted by each new match.
    if (gamesInPlay->size() == 0) {
        service<Analytics>().send("Active Game Panel Shown");
        gamesInPlayPanel->setActive(true);
    }
    // The values fill the match's fields in their declared order, which is not the order of the
    // parameters: the ids come before the names.
    gamesInPlay->add({matchName, password, levelID, type, playerids, playerList});
}

void HomeSceneInputHandler::onJoinGamePressed() {
    service<Analytics>().send("Join Now Pressed");
    playClick(world());
    const net::PrivateMatchInfoJSON* match = gamesInPlay->selected();
    // Stops before any connection is made if nothing is selected or the price check fails.
    if (!match || !net::checkRoomPrice(world(), match->levelid)) return;

    // After an attempt that failed there is a manager already, and a second would answer every notice too.
    if (!networkManager) networkManager = net::GameNetworkManager::create(world());
    // The wait begins before the connection, so that a failure reported at once already finds it
    // waiting.
    joinWait_->begin(net::RoomRequestWait::Request::JoinRoom, *networkManager);
    networkManager->connectToPhoton(guarded(*this, &HomeSceneInputHandler::onPhotonConnectedCallback));
}

void HomeSceneInputHandler::onPhotonConnectedCallback(net::GameNetworkManager& manager) {
    // The selection is read again, as it can change or vanish while connecting. With nothing
    // selected, no room is joined.
    if (const net::PrivateMatchInfoJSON* match = gamesInPlay->selected()) net::joinPrivateMatch(manager, *match);
}

void HomeSceneInputHandler::onNoThanksPressedFromGamesInPlay() {
    service<Analytics>().send("Join Later Pressed");
    // The matches stay in the list; just the panel goes.
    gamesInPlayPanel->setActive(false);
    playClick(world());
}

bool HomeSceneInputHandler::debugEnabled() const {
    return service<Configuration>().debugEnabled;
}

void HomeSceneInputHandler::toggleDebugMenu() {
    // Opens the tutorial scene when debugging is enabled, and otherwise does nothing.
    if (debugEnabled()) world().loadScene(scenes::kTutorial);
}

void HomeSceneInputHandler::onSliderValueChanged() {
    // Without a sounds controller the slider moves but no volume changes.
    if (auto* sounds = SoundsController::find(world())) sounds->setNewMusicVolumeMod(musicSlider->value());
}

void HomeSceneInputHandler::onSESliderValueChanged() {
    if (auto* sounds = SoundsController::find(world())) sounds->setNewSoundEffectsVolumeMod(seSlider->value());
}

void HomeSceneInputHandler::addCoinsToUser(int coins) {
    PlayerHandler* player = PlayerHandler::find(world());
    // Amounts of 0 or less are ignored, so this cannot be used to take coins away.
    if (debugEnabled() && player && coins > 0) player->addCoins(coins);
}

void HomeSceneInputHandler::resetPurchases() {
    PlayerHandler* player = PlayerHandler::find(world());
    if (debugEnabled() && player) player->resetPurchases();
}

}  // namespace varlo::shell
