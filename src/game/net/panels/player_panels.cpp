/*
 * Builds the row of seat panels, connects their buttons to the game and the account, and replaces
 * the row when the seats change. `panels_` is indexed by seat, so panels must be added from seat 0
 * upwards without a gap. A rebuild destroys the stopwatches too, so the running turn's time has to
 * be read beforehand and passed in.
 */
#include "game/net/panels/player_panels.h"

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "game/account/player_handler.h"
#include "game/match/display/stopwatch.h"
#include "game/match/game_controller.h"
#include "game/match/pieces/player_controller.h"
#include "game/net/panels/player_panel.h"

namespace varlo::net {
namespace {

constexpr float kPanelGap = 20;

match::StopwatchController& stopwatchOf(const Ref<PlayerPanel>& panel) {
    return panel->object().require<match::StopwatchController>();
}

}  // namespace

void PlayerPanels::addPlayerInfoAtPosition(int seat) {
    auto& panel = world().instantiate(templateOf(seat), world().find("PlayerInfoPanel")).require<PlayerPanel>();
    // Counts panels from the middle of the row. Four seats give -1.5, -0.5, 0.5 and 1.5, so with
    // panels 100 wide seat 0 lands at -180. The cast comes before the halving, or the middle would
    // be rounded down to 1.
    const float fromMiddle = static_cast<float>(seat) - static_cast<float>(net_.seatCount() - 1) / 2;
    panel.rect().anchoredPosition.x = fromMiddle * (panel.rect().width() + kPanelGap);
    // Must come before the setup, which looks the panel up by its seat.
    panels_.emplace_back(panel);
    setupPlayerInfoUI(seat);
    // The picker hangs from the local panel, and must cover its neighbours' bubbles.
    if (seat > net_.localPlayerPosition) panels_[net_.localPlayerPosition]->object().moveToLastSibling();
}

void PlayerPanels::setupPlayerInfoUI(int seat) {
    match::BasePlayer& player = net_.participant(seat);
    PlayerPanel& panel = *panels_.at(seat);
    player.uiPlayerInfo = panel.object();
    panel.show(player, game().isTutorial() ? "New Player" : player.playerName);
    // In single player no panel counts as local, so the chat picker stays hidden on all of them.
    panel.setLocal(seat == net_.localPlayerPosition && !net_.isSinglePlayer);
    panel.tapButton->onClick = guarded(game(), [&game = game(), seat] { game.onTappedUser(seat); });
    panel.addFriendButton->onClick = guarded(net_, [this, button = panel.addFriendButton, name = player.playerName] {
        addFriendWithPlayerName(*button, name);
    });
    game().PlayerInfoPanels.at(seat) = panel.profileInfo;

    stopwatchOf(panel).setNewOwner(seat);
    // Without a controller yet, the stopwatch keeps the run time it already has.
    if (player.playerController) stopwatchOf(panel).setRunTime(player.playerController->turnTime);
}

void PlayerPanels::rebuild(std::optional<float> elapsed) {
    // The list is emptied before the first panel goes, so the new panels are numbered from seat 0
    // again.
    for (const auto& panel : std::exchange(panels_, {})) destroy(panel->object().setActive(false));
    // Fewer seats may be filled than before; clearing keeps a leftover entry from naming a card of
    // the old row.
    game().PlayerInfoPanels = {};
    for (int seat = 0; seat < net_.seatCount(); ++seat) addPlayerInfoAtPosition(seat);
    updateLocalUserPointsInfo();
    if (!elapsed) return;
    // `currentPlayer` must already be a seat of the new row, as `at` throws for any other.
    match::StopwatchController& stopwatch = stopwatchOf(panels_.at(net_.currentPlayer));
    stopwatch.show();
    stopwatch.startWithTime(*elapsed);
}

void PlayerPanels::hideAll() {
    for (const auto& panel : panels_) panel->object().setActive(false);
}

void PlayerPanels::updateLocalUserPointsInfo() {
    const auto* player = account::PlayerHandler::find(world());
    // The level comes from the account, not from the seat's participant. Before the local panel
    // has been added, the call does nothing.
    if (player && net_.localPlayerPosition < std::ssize(panels_)) panels_[net_.localPlayerPosition]->showLevel(*player);
}

std::string PlayerPanels::getIdentifierInfoForPosition(int seat) const {
    const std::string& path = templateOf(seat);
    // "Panels/Seat" gives "Seat(Clone)". For a path without a slash, `rfind` returns npos, and
    // adding 1 wraps to 0, so the whole path is kept.
    return path.substr(path.rfind('/') + 1) + "(Clone)";
}

std::optional<float> PlayerPanels::timeOfRunningTurn() const {
    const match::StopwatchController& stopwatch = stopwatchOf(panels_.at(net_.currentPlayer));
    return stopwatch.stopwatch->activeSelf() ? std::optional{stopwatch.getCurrentRunTime()} : std::nullopt;
}

void PlayerPanels::addFriendWithPlayerName(ui::Button& button, const std::string& name) {
    auto* player = account::PlayerHandler::find(world());
    if (!player) return;
    player->addFriendWithTitleDisplayName(name);
    // The label changes whatever comes of the request.
    if (auto* label = button.object().getInChildren<ui::Text>()) label->setText("Pending");
}

void PlayerPanels::updateUIForAvailableColors() {
    // Seats whose player has no valid colour yet are passed over.
    for (int seat = 0; seat < net_.seatCount(); ++seat)
        if (const match::BasePlayer& player = net_.participant(seat); match::isColor(player.selectedColor))
            game().setPlayerBallColor(player.ballType, player.selectedColor, seat, player.malletType);
}

const std::string& PlayerPanels::templateOf(int seat) const {
    // One on one uses two templates, the first for seat 0 and the second for any later seat. A
    // group needs one for each seat, or `at` throws.
    return net_.multiplayerTypeIsOneOnOne ? net_.uiPlayerPrefabsOneOnOne.at(std::min(seat, 1))
                                          : net_.uiPlayerPrefabsGroup.at(seat);
}

}  // namespace varlo::net
