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
    const int tickets = player->playerTicketsGold;
    if (tickets > tickets_.value_or(tickets)) leftHere_[backend::kGoldTickets] += tickets - *tickets_;
    const bool spentTicket = tickets < tickets_.value_or(tickets);
    tickets_ = tickets;
    if (coins == coins_ && device_.world().frameCount() % kFramesPerInventory != 0) return;

    if (coins < 0 || coins != device_.settings().getInt("player_coins"))
        device_.fail(fmt::format("its {} coins are not what is stored", coins));
    const std::set<std::string> before = std::exchange(items_, ownedItems());
    for (const std::string& item : before)
        if (!items_.contains(item)) device_.fail("it lost the item " + item);
    if (coins_ && coins != *coins_ && !checkCoins(coins - *coins_, items_.size() > before.size(), spentTicket) &&
        coins > *coins_)
        leftHere_[backend::kCoins] += coins - *coins_;
    coins_ = coins;
}

bool Audit::checkCoins(int change, bool gainedItem, bool spentTicket) {
    // An exchange's coins come with its order; an advert's by themselves.
    if (change == kSmallReward) return spentTicket;
    if (change < 0 && gainedItem) return true;
    // A match takes its fee once, and then pays a prize or a refund once. The refund of a match left before its end
    // comes by the fee's order; a prize by itself.
    const bool expected = change < 0 ? change == -match_.fee && !std::exchange(match_.feePaid, true)
                                     : (match_.finished || match_.feePaid) && !std::exchange(match_.credited, true);
    if (!expected) device_.fail(fmt::format("its coins changed by {} without a cause", change));
    return change < 0 || !match_.finished;
}

std::optional<std::string> Audit::disagreementWith(const backend::Inventory& server) {
    const auto& player = *account::PlayerHandler::find(device_.world());
    std::string differences;
    std::map<std::string, int> leftHere;
    for (const auto& [currency, here] :
         {std::pair{backend::kCoins, player.playerCoins}, std::pair{backend::kGoldTickets, player.playerTicketsGold}}) {
        const auto there = server.currencies.find(currency);
        const int kept = there == server.currencies.end() ? 0 : there->second;
        // What came here by a bare increment that the link lost waits for the merge of a later login, which never
        // raises a balance of nothing on the server; but a refund, a fee or an exchange comes by its order, and
        // reaches the server with it.
        const bool leftToTheMerge = kept <= here && here - kept <= leftHere_[currency];
        if (!leftToTheMerge)
            differences += fmt::format(" {} {} here and {} on the server, of which {} came by itself;", currency, here,
                                       kept, leftHere_[currency]);
        leftHere[currency] = here - kept;
    }
    if (!differences.empty()) return "once settled, it holds" + differences;
    leftHere_ = std::move(leftHere);
    return std::nullopt;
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
