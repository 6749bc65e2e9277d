/*
 * Runs the pre-game room from the opening of its scene until the match scene is loaded. On opening
 * it keeps an admitted network manager or makes an offline one for solo play, hooks redraw() to
 * its callbacks and plans the bots. Seats and colours are read from that manager at each redraw;
 * what is kept here is the progress of the start: starting_, the countdown and the dropped
 * players. A hosted match goes from startAndLockGame() through the countdown and forceGameStart()
 * to startGame(), while a solo one skips the countdown.
 */
#include "game/net/pregame/color_selection_handler.h"

#include <fmt/core.h>

#include "engine/core/analytics.h"
#include "engine/core/random.h"
#include "engine/ui/builder.h"
#include "game/account/player_handler.h"
#include "game/bots/ai_controller.h"
#include "game/match/records/level_info.h"
#include "game/net/network_parts.h"
#include "game/net/pregame/room_widgets.h"
#include "game/scene_names.h"
#include "game/shell/sound/sounds_controller.h"
#include "game/shell/startup/last_scene_type.h"

namespace varlo::net {
namespace {

constexpr int kCountdownSeconds = 5;

}  // namespace

void ColorSelectionHandler::start() {
    // The link broke on the way here, and the lobby is already called for.
    if (world().sceneLoadPending()) return;
    const Ref player{account::PlayerHandler::find(world())};
    context().shared<bots::BotKnowledge>().localPlayerMalletName = player->malletType;
    findOrAddNetworkManager();

    GameNetworkManager& net = *networkManager;
    net.singlePlayerStartedFromLobby = false;
    net.returnHomeOnDisconnect = true;
    net.colorFinalizedCallback = guarded(*this, [this](int) { redraw(); });
    net.profileInfoUpdateCallback = guarded(*this, [this](int, bool) { redraw(); });
    courseTitle->setText(net.levelID);
    if (net.isPrivateMatch) lookingForPlayersText->setText("Waiting for players...");

    net.sendRemoteProfileInfo();
    // The event channel's method of this name replays the events held back until the scene is
    // ready, so the callbacks and the title are set before it, and planBots() looks at the other
    // players after it.
    net.setColorSelectionSceneLoaded();
    planBots();
}

void ColorSelectionHandler::findOrAddNetworkManager() {
    networkManager = GameNetworkManager::find(world());
    // An admitted connection keeps its manager, with the roster and settings it came with.
    // Anything else falls through to a fresh offline manager for a game played alone.
    if (networkManager && networkManager->parts().connection.admitted()) return;
    // A join from the home screen that came to nothing leaves its manager behind.
    if (networkManager) networkManager->destroyActiveNetworkManager();
    networkManager = GameNetworkManager::create(world());
    rooms().setOfflineMode(true);
    networkManager->isSinglePlayer = true;
    networkManager->multiplayerTypeIsOneOnOne = true;
    const Ref<shell::LastSceneType> stack = shell::LastSceneType::find(world());
    const std::string& picked = stack->selectedLevelName;
    // A picked name that is not a course falls back to the first course, since the match scene is
    // later chosen by levelID.
    networkManager->levelID = match::LevelInfo::isCourse(picked) ? picked : match::LevelInfo::courseIDs.front();
}

void ColorSelectionHandler::planBots() {
    GameNetworkManager& net = *networkManager;
    // Whoever is left alone in a public room is promised a bot, also one who came to another's room.
    if (net.isPrivateMatch || net.isSinglePlayer) return net.clearBotNames();
    if (!rooms().otherPlayers().empty()) return;
    // Enough bots to fill the room: one rival for a one-on-one, otherwise one for each seat but
    // the local player's.
    botsToAdd_ = net.multiplayerTypeIsOneOnOne ? 1 : match::kMaxSeats - 1;
    botTimer_ = run(addBotAfterTime(random().real(8, 12), botsToAdd_));
}

Routine ColorSelectionHandler::addBotAfterTime(float time, int count) {
    // The wait is drawn anew after each bot. With a time of 9 and a count of 3, the first comes
    // after 9 seconds and the other two at gaps of half a second to a second.
    for (int placed = 0; placed < count; ++placed) {
        co_await seconds(time);
        networkManager->addBot();
        ++botsAdded_;
        time = random().real(0.5f, 1);
    }
}

void ColorSelectionHandler::updateAllPlayers() {
    // A countdown needs two taken colours, and the host calls it off for the room. This has to
    // precede the bot check below, because stopCountdown() also ends the bot timer, which a room
    // down to one seat then needs again.
    if (starting_ && rooms().isMaster() && getNumberOfPlayersReady() < 2) stopCountdown();
    redraw();
    // One bot, whatever bots came or made way before.
    if (!networkManager->isSinglePlayer && networkManager->seatCount() < 2 && !botTimer_.running())
        botTimer_ = run(addBotAfterTime(random().real(5, 10), 1));
}

void ColorSelectionHandler::redraw() {
    const GameNetworkManager& net = *networkManager;
    // Seats still to be filled are drawn as vacant cards: a one-on-one with one participant shows
    // two cards, and a larger match with two participants shows four.
    const int seats = net.isSinglePlayer ? 1 : std::max(net.seatCount(), net.multiplayerTypeIsOneOnOne ? 2 : 4);
    for (int seat = 0; seat < match::kMaxSeats; ++seat) {
        const match::BasePlayer* player = net.hasSeat(seat) ? &net.participant(seat) : nullptr;
        playerInfoObjects[seat]->object().setActive(seat < seats);
        playerInfoObjects[seat]->show(player, player && player->photonPlayerID == rooms().masterId());
    }
    const int localColor = net.participant(net.localPlayerPosition).selectedColor;
    match::isColor(localColor) ? onFinalizedColorSelectionIndex(localColor) : addDefaultBall();
    lookingForPlayersIcon->setActive(!net.isSinglePlayer && net.seatCount() < 2);
    soloButton->setActive(!net.isSinglePlayer && !net.isPrivateMatch && rooms().otherPlayers().empty());
    // The popup goes with its button, so an open offer of a solo game does not outlast the arrival
    // of another player.
    if (!soloButton->activeSelf()) hideSoloPopup();
    updateColorButtons();
    updateStartButton();
}

void ColorSelectionHandler::setNewBallColor(std::string_view colorName) {
    startingPoint->show(networkManager->participant(networkManager->localPlayerPosition).ballType, colorName);
}

void ColorSelectionHandler::updateColorButtons() {
    for (int color = 0; color < match::kColorCount; ++color) {
        // A negative holder means that the colour is free.
        const int holder = networkManager->colorTakenByIndex(color);
        colorButtons[color]->show(holder >= 0 ? &networkManager->participant(holder) : nullptr);
    }
}

void ColorSelectionHandler::updateStartButton() {
    const bool solo = networkManager->isSinglePlayer;
    const bool hosts = solo || rooms().isMaster();
    // Counts the colours held by others. With two taken and one of them local, 2 > 1 gives a
    // rival; with one taken and none local, 1 > 0 does too.
    const bool hasRival = getNumberOfPlayersReady() > (localPlayerReady() ? 1 : 0);
    const char* label = "Waiting for host to start";
    if (hosts) label = solo ? "Start Solo Game" : hasRival ? "Start Game" : "Waiting...";

    const ui::Builder button{startButton->object()};
    button.tone(hosts && (solo || hasRival) ? ui::Tone::Primary : ui::Tone::Plain).get<ui::Text>().setText(label);
    // A guest is shown as waiting once its colour is taken; a claim under way or denied is no such thing.
    button.object().setActive(hosts || (localPlayerReady() && !starting_));
    // For a guest the button serves as a status label and cannot be pressed.
    startButton->interactable = hosts;
}

int ColorSelectionHandler::getNumberOfPlayersReady() const {
    // Counts taken colours instead of asking each seat, which rests on no two participants sharing
    // a colour. A bot's colour counts as well.
    return match::kColorCount - static_cast<int>(networkManager->getAvailableColors().size());
}

bool ColorSelectionHandler::getAllPlayersReady() const {
    // Used for the analytics text in forceGameStart(); the start itself does not depend on it.
    return getNumberOfPlayersReady() == networkManager->seatCount();
}

bool ColorSelectionHandler::localPlayerReady() const {
    return match::isColor(networkManager->participant(networkManager->localPlayerPosition).selectedColor);
}

void ColorSelectionHandler::onSelectedColorIndex(int colorIndex) {
    // A change of colour could cross the start on its way, and then the devices would disagree.
    if (!networkManager || (starting_ && localPlayerReady())) return;
    shell::playSound(world(), &shell::SoundsController::playButtonTouch);
    networkManager->onColorSelected(colorIndex, networkManager->colorFinalizedCallback);
    updateStartButton();
}

void ColorSelectionHandler::startAndLockGame() {
    if (!networkManager || starting_) return;
    const GameNetworkManager& net = *networkManager;
    const int ready = getNumberOfPlayersReady();
    // In a larger online match a press does nothing while no colour is taken at all. In the other
    // modes it goes on to the popup that asks for one.
    if (ready == 0 && !net.isSinglePlayer && !net.multiplayerTypeIsOneOnOne) return;
    if (!localPlayerReady()) {
        colorNotSelectedErrorPopup->setActive(true);
    } else if (net.isSinglePlayer) {
        startGame();
    } else if (rooms().isMaster() && ready > 1) {
        startCountdown();
        networkManager->sendStartCountdownMsg();
    }
}

void ColorSelectionHandler::startCountdown() {
    starting_ = true;
    // A repeated call begins again at five, where two routines would otherwise write to the same
    // label.
    countdown_.stop();
    countdown_ = run(countDownToStart(kCountdownSeconds));
    updateStartButton();
}

Routine ColorSelectionHandler::countDownToStart(int secondsToStart) {
    // The role at the start picks the panel, but it is asked again at zero, so whoever is host by
    // then starts the game. The label shows 5, 4, 3, 2, 1 for a second each, then 0.
    const bool hosts = rooms().isMaster();
    (hosts ? notReadyPopup : countdownSecondaryTextMain)->setActive(true);
    const Ref<ui::Text> label = hosts ? timeLabel : countdownSecondaryLabel;
    for (int left = secondsToStart; left > 0; --left) {
        label->setNumber(left);
        co_await seconds(1);
    }
    label->setNumber(0);
    if (rooms().isMaster()) forceGameStart();
}

void ColorSelectionHandler::stopCountdown() {
    // A stop that comes after the gathering phase is ignored, as the match is already on its way.
    if (networkManager->parts().phase != MatchPhase::Gathering) return;
    stopBotCountdown();
    clearCountdown();
    if (rooms().isMaster()) networkManager->sendStopCountdownMsg();
    updateStartButton();
}

void ColorSelectionHandler::clearCountdown() {
    starting_ = false;
    countdown_.stop();
    // Forgetting the dropped players also calls off the start that waits for them:
    // onPlayerDisconnectedCallback() finds nothing to erase and does not go on.
    dropped_.clear();
    notReadyPopup->setActive(false);
    countdownSecondaryTextMain->setActive(false);
}

void ColorSelectionHandler::forceGameStart() {
    GameNetworkManager& net = *networkManager;
    // Gathers the people who let the countdown pass without a colour. Bots are left in, with or
    // without one.
    for (const auto& player : net.playersData)
        if (!match::isColor(player->selectedColor) && !player->isBot) dropped_.push_back(player->photonPlayerID);
    service<Analytics>().send(fmt::format("{} Started Game: {}All Players Ready",
                                          net.isPrivateMatch ? "Private" : "Public",
                                          getAllPlayersReady() ? "" : "Not "));
    if (dropped_.empty()) return startGame();
    for (int id : dropped_) rooms().dropPlayer(id);
    net.playerDisconnectedCallback = guarded(*this, &ColorSelectionHandler::onPlayerDisconnectedCallback);
}

void ColorSelectionHandler::onPlayerDisconnectedCallback() {
    const auto gone = [this](int id) { return networkManager->parts().roster.seatOf(id) < 0; };
    // Other departures also call this, so something must have been erased just now. With 4 and 7
    // dropped, the going of 4 leaves one to wait for, and the going of 7 starts the game.
    if (std::erase_if(dropped_, gone) > 0 && dropped_.empty()) startGame();
}

void ColorSelectionHandler::startGame() {
    GameNetworkManager& net = *networkManager;
    starting_ = true;
    // Ends a pending bot timer along with the countdown, so that no bot takes a seat while the
    // match loads.
    stopRoutines();
    if (!net.isSinglePlayer) {
        // The room is closed and hidden before the start is announced, to keep newcomers from
        // entering a match that has begun.
        rooms().setRoomOpen(false);
        rooms().setRoomVisible(false);
    }
    service<Analytics>().send("Level Played: " + net.levelID);
    net.sendStartGameMessage();
    world().loadScene(scenes::match(net.levelID));
}

void ColorSelectionHandler::startSoloGame() {
    stopRoutines();
    if (!rooms().connected()) return onDisconnectedFromPhotonForSolo();
    // Offline mode has to wait for the link to end, so the rest of the solo start is left to this
    // callback, which is set before disconnecting. Without a link the same step runs at once.
    networkManager->startSoloFromLobbyCallback =
        guarded(*this, &ColorSelectionHandler::onDisconnectedFromPhotonForSolo);
    rooms().disconnect();
}

void ColorSelectionHandler::onDisconnectedFromPhotonForSolo() {
    GameNetworkManager& net = *networkManager;
    rooms().setOfflineMode(true);
    net.multiplayerTypeIsOneOnOne = true;
    net.isSinglePlayer = true;
    // The others' seats are cleared before the scene loads, so that the match begins with the
    // local player alone.
    net.parts().roster.keepOnlyLocalSeat();
    world().loadScene(scenes::match(net.levelID));
}

void ColorSelectionHandler::onLeavePress() {
    if (!networkManager) return;
    stopRoutines();
    networkManager->returnHomeOnDisconnect = true;
    networkManager->didDisconnectOnPurpose = true;
    // With the link already gone there is nothing left to disconnect, so the handler is called
    // directly and leaving takes the same way out.
    rooms().connected() ? rooms().disconnect() : networkManager->OnDisconnectedFromPhoton();
}

rooms::RoomService& ColorSelectionHandler::rooms() const {
    return service<rooms::RoomService>();
}

}  // namespace varlo::net
