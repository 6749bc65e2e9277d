/*
 * Runs a match from the moment its scene is ready until the network manager is destroyed, and
 * moves the coins tied to it. Setup switches the phase to Playing, charges the room fee for an
 * online match and prepares the seats. An accepted win switches the phase to Over and hands out
 * rewards, so the phase decides whether a win still counts. Leaving picks the next scene, asks for
 * a refund where one is due and tears the manager down. Payment, retry and refund all work on the
 * one shared fee record.
 */
#include "game/net/room/match_lifecycle.h"

#include "engine/core/analytics.h"
#include "engine/core/log.h"
#include "engine/device/platform.h"
#include "engine/device/settings_store.h"
#include "game/account/player_handler.h"
#include "game/account/wallet/purchases.h"
#include "game/bots/ai_controller.h"
#include "game/match/control/scoring.h"
#include "game/match/game_controller.h"
#include "game/match/records/level_info.h"
#include "game/net/network_parts.h"
#include "game/net/popups/error_popup.h"
#include "game/scene_names.h"
#include "game/shell/startup/last_scene_type.h"

namespace varlo::net {
namespace {

constexpr const char* kReceivedFreeCoinsKey = "received_free_coins";
constexpr const char* kOnlineGamesPlayedKey = "online_games_played";
constexpr const char* kHasSeenRateKey = "has_seen_rate";

// Level index of the course that is entered without a fee and pays a fixed prize in place of a
// pot.
constexpr int kFreeCourse = 0;
constexpr int kFreeCoursePrize = 10;
constexpr int kWelcomeCoins = 30;
constexpr int kGamesBeforeRatePrompt = 3;

}  // namespace

// The order matters: the controller is stored first because setUpSeat hands it to the bots, and
// the events are replayed last, when the seats, panels and local position are in place.
void MatchLifecycle::OnGameControllerReady() {
    net_.startSoloFromLobbyCallback = nullptr;
    net_.localController = match::GameController::find(world());
    // From here on a win is accepted, and a leaver is removed by the in-game path of the roster
    // instead of the colour selection one.
    parts().phase = MatchPhase::Playing;
    // A link that broke while the scene loaded ends the match in this very frame.
    if (!net_.isSinglePlayer && rooms().room()) payForRoom();
    net_.clearAllColorSelectionCallbacks();
    game().networkManager = net_;

    log().info("Players Data Count:{}", net_.seatCount());
    for (int seat = 0; seat < net_.seatCount(); ++seat) setUpSeat(seat);
    game().updateCurrentPlayerText();
    net_.onPlayerReady();
    game().setLocalPlayerPosition(net_.localPlayerPosition);
    parts().events.replay();
}

void MatchLifecycle::setUpSeat(int seat) {
    const match::BasePlayer& player = net_.participant(seat);
    parts().panels.addPlayerInfoAtPosition(seat);
    game().setPlayerBallColor(player.ballType, player.selectedColor, seat, player.malletType);
    // Null for a seat that no bot plays, which then needs no further setup.
    if (bots::AIController* bot = player.aiController.get()) {
        bot->localController = net_.localController;
        bot->soundsController = game().soundsController;
        bot->respondToChatEvent(bots::AIChatResponseType::Greeting);
    }
}

// Does nothing on the free course or without a player handler. The fee record is created once and
// kept, so a retry passes on the same record instead of a second one.
void MatchLifecycle::payForRoom() {
    const int course = match::LevelInfo::levelIndexFromID(net_.levelID);
    auto* player = account::PlayerHandler::find(world());
    if (course == kFreeCourse || !player) return;
    if (!fee_) fee_ = std::make_shared<account::RoomFee>(account::RoomFee{.roomID = course, .cost = net_.roomCost});
    player->payForRoom(fee_, guarded(net_, &GameNetworkManager::onPayForRoomCompleted));
}

void MatchLifecycle::onPayForRoomCompleted(bool success) {
    if (success) return;
    // The exchange returns the old value and leaves true behind. The first failure reads false and
    // pays again; the second reads true and goes on to the refund and the popup.
    if (!std::exchange(hasRetriedPay_, true)) {
        payForRoom();
    } else {
        // The game, not the player, ends this match, however it is left afterwards: by the popup, by the player or
        // by a restart. A fee that the backend took without an answer comes back with its receipt.
        if (auto* player = account::PlayerHandler::find(world()); player && fee_) player->refundRoomFee(fee_);
        showErrorPopup(world(), "Connection Error",
                       "An error occured when trying to connect to your account. \n"
                       "Please restart Varlo Zelkin and try again.",
                       guarded(game(), [&game = game()] { game.onLeavePress(); }));
    }
}

// The winner is a seat index, not a player id.
void MatchLifecycle::HandlePlayerWonMsg(int winner) {
    // The last stake can be hit twice in one shot; only the first win pays.
    if (parts().phase != MatchPhase::Playing) return;
    // The win is sent in place of the last target's progress, so every device can tell a win that cannot be.
    if (!game().scoring().isOnTheLastTarget(winner)) {
        const match::BasePlayer& player = net_.participant(winner);
        log().warning("Refused the win of {}, who has passed {} of {} targets", player.playerName,
                      player.wicketProgress, game().Targets.size());
        // The phase is still Playing here, so a later win that does hold is accepted.
        return;
    }
    parts().phase = MatchPhase::Over;
    parts().panels.hideAll();

    const bool won = winner == net_.localPlayerPosition;
    // A solo match gives no coins or tickets, and it leaves the welcome coins and the online game
    // count untouched.
    const Rewards rewards = net_.isSinglePlayer ? Rewards{} : grantRewards(won);
    parts().bots.respond(bots::AIChatResponseType::PostGame);
    if (parts().bots.any()) {
        net_.service<Analytics>().send(fmt::format(
            "{} Bot Game: {} Won", net_.multiplayerTypeIsOneOnOne ? "1 vs 1" : "Group", won ? "Player" : "Bot"));
    }
    if (GameObject* exit = world().find("ExitButton")) exit->setActive(false);
    game().onGameWon(winner, rewards.coins, rewards.tickets);
}

// The winner gets the prize and a loser the welcome coins, which are 30 the first time and 0
// afterwards. Available tickets go to both alike.
MatchLifecycle::Rewards MatchLifecycle::grantRewards(bool won) {
    const int welcome = takeWelcomeCoins();
    countOnlineGame();
    auto* player = account::PlayerHandler::find(world());
    if (!player) return {};

    const bool isFree = match::LevelInfo::levelIndexFromID(net_.levelID) == kFreeCourse;
    // The pot counts the seats filled at the moment of the win: a room cost of 50 with 3 seats
    // gives 150, while the free course gives 10.
    const int prize = isFree ? kFreeCoursePrize : net_.roomCost * net_.seatCount();
    const Rewards rewards{won ? prize : welcome, player->availableTickets()};
    if (rewards.coins > 0) player->addCoins(rewards.coins);
    if (rewards.tickets > 0) {
        player->addGoldTickets(rewards.tickets);
        player->onUsedDailyTickets(rewards.tickets);
    }
    return rewards;
}

// Pays out once per settings store: the flag is written before the amount is returned, so the next
// call gives 0.
int MatchLifecycle::takeWelcomeCoins() {
    auto& settings = net_.service<device::SettingsStore>();
    if (settings.getInt(kReceivedFreeCoinsKey) == 1) return 0;
    settings.setInt(kReceivedFreeCoinsKey, 1);
    return kWelcomeCoins;
}

// With 2 games stored, this one makes 3, which is no longer below the limit, so the prompt may
// appear. It needs Android, and the flag set after it keeps it from showing twice.
void MatchLifecycle::countOnlineGame() {
    auto& settings = net_.service<device::SettingsStore>();
    const int games = settings.getInt(kOnlineGamesPlayedKey) + 1;
    settings.setInt(kOnlineGamesPlayedKey, games);
    if (games < kGamesBeforeRatePrompt || settings.getInt(kHasSeenRateKey) == 1) return;
    if (net_.service<device::DeviceInfo>().platform != device::PlatformKind::Android) return;
    net_.service<device::RatePrompt>().show();
    settings.setInt(kHasSeenRateKey, 1);
}

// Without returnHomeOnDisconnect neither the scene nor the manager is touched.
void MatchLifecycle::destroyAndGoToNewScene() {
    if (!net_.returnHomeOnDisconnect) return;
    auto* stack = shell::LastSceneType::find(world());
    // An online match, or a solo one begun from the lobby, goes back to a lobby. That also needs
    // the scene stack; without it the player lands on the home scene.
    if (stack && (!net_.isSinglePlayer || net_.singlePlayerStartedFromLobby)) {
        stack->clearStackExceptHome();
        world().loadScene(net_.isPrivateMatch ? scenes::kPrivateLobby : scenes::kPublicLobby);
    } else {
        world().loadScene(scenes::kHome);
    }
    // Comes last because the choice of scene above still reads the flags of the manager.
    destroyActiveNetworkManager();
}

void MatchLifecycle::destroyActiveNetworkManager() {
    log().info("Disconnected from photon");
    if (auto* player = account::PlayerHandler::find(world())) {
        player->eraseCurrentMatchInformation();
        // A fee whose receipt is still on its way is paid back when it comes.
        if (fee_ && isRefunded(net_.didDisconnectOnPurpose) && isRunning()) player->refundRoomFee(fee_);
    }
    // Listening ends before the object is destroyed, so that no room notice reaches a manager that
    // is going away.
    parts().connection.stopListening();
    parts().roster.destroyRecords();
    destroy(net_.object());
}

// With three seats filled, a paid fee of 50 gives 50. Once the player is alone, a deliberate leave
// is refunded too and the result is 0.
int MatchLifecycle::feeKeptOnOwnLeave() const {
    using State = account::RoomFee::State;
    // A fee whose receipt is on its way is as good as taken.
    const bool taken = fee_ && !fee_->refundOwed && (fee_->state == State::Sent || fee_->state == State::Paid);
    return taken && isRunning() && !isRefunded(true) ? fee_->cost : 0;
}

// False while no controller has been found, so callers need no null check of their own.
bool MatchLifecycle::isRunning() const {
    return net_.localController && net_.localController->gameInPlay;
}

// A broken link counts as not on purpose and is refunded with any number of seats. A deliberate
// leave is refunded with 1 seat filled, but not with 2.
bool MatchLifecycle::isRefunded(bool onPurpose) const {
    return !onPurpose || net_.seatCount() <= 1;
}

}  // namespace varlo::net
