#include "drive/audit.h"

#include "game/account/player_handler.h"
#include "game/account/profile/picture_catalogue.h"
#include "game/match/game_controller.h"
#include "game/match/records/item_catalogue.h"
#include "game/net/game_network_manager.h"

namespace varlo::drive {
namespace {

/// The longest turn and shot, twice over for the extra shot of a pick-up, and a silent peer's time-out.
constexpr double kLongestTurn = 2 * (60 + 20) + 15;
/// What an advert or a ticket brings.
constexpr int kSmallReward = 5;
constexpr long kFramesPerInventory = 60;

}  // namespace

void Audit::check() {
    if (!device_.running()) return;
    checkMatch();
    checkWallet();
}

void Audit::checkMatch() {
    const auto* game = match::GameController::find(device_.world());
    if (!game || !game->networkManager) return;
    const net::GameNetworkManager& network = *game->networkManager;
    if (match_.controller != &game->object()) {
        match_ = {.controller = game->object(), .fee = network.isSinglePlayer ? 0 : network.roomCost};
        ++matchesBegun_;
    }
    if (!game->gameInPlay) {
        matchesFinished_ += !std::exchange(match_.finished, true);
        return;
    }

    std::string turn = fmt::format("seat {} with progress", network.currentPlayer);
    for (const auto& seat : network.playersData) turn += fmt::format(" {}", seat->wicketProgress);
    if (std::exchange(match_.turn, turn) != turn || network.playersData.size() < 2)
        match_.turnBegan = device_.world().time();
    if (device_.world().time() - match_.turnBegan > kLongestTurn) device_.fail("the turn never ended: " + turn);
}

void Audit::checkWallet() {
    const auto* player = account::PlayerHandler::find(device_.world());
    if (!player) return;
    const int coins = player->playerCoins;
    if (coins == coins_ && device_.world().frameCount() % kFramesPerInventory != 0) return;

    if (coins < 0 || coins != device_.settings().getInt("player_coins"))
        device_.fail(fmt::format("its {} coins are not what is stored", coins));
    const std::set<std::string> before = std::exchange(items_, ownedItems());
    for (const std::string& item : before)
        if (!items_.contains(item)) device_.fail("it lost the item " + item);
    if (coins_ && coins != *coins_) checkCoins(coins - *coins_, items_.size() > before.size());
    coins_ = coins;
}

void Audit::checkCoins(int change, bool gainedItem) {
    if (change == kSmallReward || (change < 0 && gainedItem)) return;
    // A match takes its fee once, and then pays a prize or a refund once.
    const bool expected = change < 0 ? change == -match_.fee && !std::exchange(match_.feePaid, true)
                                     : (match_.finished || match_.feePaid) && !std::exchange(match_.credited, true);
    if (!expected) device_.fail(fmt::format("its coins changed by {} without a cause", change));
}

std::optional<std::string> Audit::disagreementWith(const backend::Inventory& server) const {
    const auto& player = *account::PlayerHandler::find(device_.world());
    std::string differences;
    for (const auto& [currency, here] :
         {std::pair{backend::kCoins, player.playerCoins}, std::pair{backend::kGoldTickets, player.playerTicketsGold}}) {
        const auto there = server.currencies.find(currency);
        const int kept = there == server.currencies.end() ? 0 : there->second;
        // What was won here without the link never raises a balance of nothing on the server, which may be an
        // account that is new to this device's profile.
        if (kept != here && kept > 0)
            differences += fmt::format(" {} {} here and {} on the server;", currency, here, kept);
    }
    if (differences.empty()) return std::nullopt;
    return "once settled, it holds" + differences;
}

std::set<std::string> Audit::ownedItems() const {
    auto& player = *account::PlayerHandler::find(device_.world());
    std::set<std::string> items;
    const auto note = [&](const std::string& id) {
        if (player.hasItem(id)) items.insert(id);
    };
    const auto& catalogue = device_.context().shared<match::ItemCatalogue>();
    for (const auto& ball : catalogue.balls()) note(ball.data_name);
    for (const auto& mallet : catalogue.mallets()) note(mallet.data_name);
    for (const auto& picture : device_.context().shared<account::PictureCatalogue>().pictures()) note(picture.name);
    for (const int group : player.unlockedChats) items.insert(fmt::format("chat pack {}", group));
    for (const int group : player.unlockedEmojis) items.insert(fmt::format("emoji pack {}", group));
    return items;
}

}  // namespace varlo::drive
