#include "drive/monkey.h"

#include "drive/audit.h"
#include "drive/play.h"
#include "engine/core/random.h"
#include "engine/ui/inspect.h"
#include "engine/ui/system.h"
#include "game/account/player_handler.h"
#include "game/account/profile/picture_catalogue.h"
#include "game/account/settings_keys.h"
#include "game/account/wallet/purchases.h"
#include "game/match/control/seats.h"
#include "game/match/control/turns.h"
#include "game/match/display/stopwatch.h"
#include "game/match/pieces/player_controller.h"
#include "game/match/records/colors.h"
#include "game/match/records/item_catalogue.h"
#include "game/net/game_network_manager.h"
#include "game/net/pregame/color_selection_handler.h"
#include "game/scene_names.h"
#include "server/local_server.h"
#include "services/rooms/room_service.h"

namespace varlo::drive {
namespace {

using Reach = server::LinkConditions::Reach;

constexpr int kStartingCoins = 5000;
constexpr float kEpisode = 600;
constexpr float kPatienceToGetHome = 120;
constexpr float kPatienceToSettle = 60;
/// Long enough for a request to reach the server before the link is cut, and for its answer to be lost.
constexpr std::chrono::milliseconds kSlowAccountLink{200};
constexpr std::chrono::milliseconds kSlowStart{2000};
/// How long the players left after a leave during a hand-over may take to agree on whose turn it is.
constexpr float kPatienceToAgree = 15 + match::Turns::kSilenceBeforeTakingOver;
/// Longer than any link that the monkey slows takes to carry the beginning of a turn.
constexpr float kLongestLag = 5;
/// From a gathering for a match to the leave, which the end of an episode would cut short.
constexpr float kLongestGathering = 150;

/// Left to chance alone, nobody would stay in a room for long enough to play. The first entry in a name decides.
using Tastes = std::initializer_list<std::pair<std::string_view, float>>;
const Tastes kWhilePlaying{{"Leave", 0.05f}, {"Exit", 0.05f},     {"Back", 0.1f},       {"PlaySolo", 0.05f},
                           {"Coins", 0.05f}, {"StartAndLock", 6}, {"Professional", 20}, {"Road", 20},
                           {"Attack", 10},   {"Join", 10},        {"Close", 4}};
const Tastes kWhileBrowsing{{"Back", 2},  {"Coins", 0.3f}, {"Buy", 3},  {"PublicButton", 10},
                            {"Join", 10}, {"Accept", 10},  {"Close", 4}};
const Tastes kWhileGoingHome{{"Back", 200}, {"Leave", 200}, {"Exit", 100}, {"Continue", 200}, {"Close", 200}};
const char* const kTexts[] = {"Ada",       "Bo",    "Cy",     "Di",
                              "Zoë 🙂", "../..", "%s{}\"", "a very long text of many letters"};

/// The match that the device plays online, if any.
match::GameController* onlineMatchOf(Device& device) {
    if (!device.running()) return nullptr;
    auto* game = match::GameController::find(device.world());
    return game && game->gameInPlay && !game->isSolo() && game->networkManager ? game : nullptr;
}

std::string roomOf(Device& device) {
    const rooms::Room* room = device.context().get<rooms::RoomService>().room();
    return room ? room->name : std::string{};
}

/// The room's id for the player whose turn it is there.
int turnOf(const match::GameController& game) {
    const net::GameNetworkManager& network = *game.networkManager;
    return network.participant(network.currentPlayer).photonPlayerID;
}

float tasteFor(const std::string& name, const Tastes& tastes) {
    const auto found =
        std::ranges::find_if(tastes, [&](const auto& each) { return name.find(each.first) != name.npos; });
    return found == tastes.end() ? 1 : found->second;
}

class Monkey {
public:
    Monkey(Driver& driver, uint64_t seed) : driver_(driver), random_(seed) {
        for (const char* name : {"Ada", "Bo", "Cy", "Di"}) {
            Device& device = *devices_.emplace_back(&driver.regular(name));
            account::PlayerHandler::find(device.world())->addCoins(kStartingCoins);
            audits_.emplace_back(device).check();
            report_.itemsBought -= static_cast<int>(audits_.back().itemsOwned());
        }
        driver.afterFrame = [this] { watch(); };
    }
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;
    ~Monkey() { driver_.afterFrame = nullptr; }

    MonkeyReport run(float seconds) {
        while (now_ < seconds) {
            episodeEnd_ = std::min<double>(now_ + kEpisode, seconds);
            while (now_ < episodeEnd_) {
                if (Device* leaver = std::exchange(leaverNow_, nullptr)) {
                    leave(*leaver);
                } else {
                    act(*random_.pick(devices_));
                }
            }
            plans_.clear();
            silentHandOver_.reset();
            leaverNow_ = nullptr;
            mendEverything();
            for (Device* device : devices_) {
                device->pace = 1;
                goHome(*device);
            }
            for (size_t each = 0; each < devices_.size(); ++each) compareWithServer(*devices_[each], audits_[each]);
        }
        for (const Audit& audit : audits_) {
            report_.matchesBegun += audit.matchesBegun();
            report_.matchesFinished += audit.matchesFinished();
            report_.itemsBought += static_cast<int>(audit.itemsOwned());
        }
        return report_;
    }

private:
    bool chance(float share) { return random_.real(0, 1) < share; }
    Vec2 anywhereOn(Device& device) {
        return device.application().screen().size() * Vec2{random_.real(0, 1), random_.real(0, 1)};
    }

    void watch() {
        now_ += kFrameTime;
        for (auto& [device, plan] : plans_) {
            const std::string scene = device->world().sceneName();
            if (plan.atStart) {
                if (!scenes::isMatch(scene)) {
                    // Left before the match began.
                    if (scene != scenes::kColorSelection) plan = {};
                    continue;
                }
                plan.cutAt = now_ + *std::exchange(plan.atStart, std::nullopt);
            }
            if (plan.cutAt && now_ >= *plan.cutAt) {
                device->network().accountReach = Reach::Cut;
                plan = {};
            }
        }
        endWhatIsDue();
        stallWhenATurnBegins();
        loseTheRoomAsABotChooses();
        leaveWhileASilentTurnIsHandedOn();
        for (Audit& audit : audits_) audit.check();
        for (Device* device : driver_.runningDevices()) report_.scenes[device->world().sceneName()] += kFrameTime;
    }

    void act(Device& device) {
        if (silentHandOver_ && silentHandOver_->keepsStill(device)) return driver_.wait(random_.real(0, 0.3f));
        if (chance(0.004f)) return disrupt(device);
        if (chance(0.01f)) return spendAsTheLinkBreaks(device);
        if (chance(0.003f) && now_ + kLongestGathering < episodeEnd_) {
            silenceNextTurn_ = true;
            return gatherForAMatch(random_.integer(3, 5));
        }
        if (chance(0.02f)) mendEverything();
        if (canStrike(device) && chance(0.6f)) {
            ++report_.strokes;
            stroke(device);
        } else if (device.input().wantsText && chance(0.5f)) {
            device.type(random_.pick(kTexts));
        } else if (chance(0.15f)) {
            const Vec2 from = anywhereOn(device);
            device.drag(from, chance(0.5f) ? from : anywhereOn(device), random_.real(0, 0.4f));
        } else {
            tapSomething(device, device.world().find("NetworkManager") ? kWhilePlaying : kWhileBrowsing);
        }
        driver_.wait(random_.real(0, 0.3f));
    }

    void tapSomething(Device& device, const Tastes& tastes) {
        const auto& interface = device.context().shared<ui::System>();
        std::optional<Vec2> chosen;
        float total = 1;  // the taste for doing nothing
        for (const ui::Widget& widget : ui::visibleWidgets(device.context())) {
            const Vec2 centre = (widget.box.min + widget.box.max) / 2.0f;
            const ui::Control* reached = widget.control ? interface.controlAt(centre) : nullptr;
            if (!reached || &reached->object() != widget.object) continue;
            const float taste = tasteFor(widget.name, tastes);
            total += taste;
            if (chance(taste / total)) chosen = centre;
        }
        if (!chosen) return;
        ++report_.taps;
        device.tapAt(*chosen);
    }

    void disrupt(Device& device) {
        ++report_.disruptions;
        switch (random_.integer(0, 10)) {
            case 0:
                return device.application().setPaused(true);
            case 1:
                device.network().reach = Reach::Cut;
                return;
            case 2:
                device.network().reach = Reach::Silent;
                return;
            case 3:
                device.network() = {.delay = std::chrono::milliseconds{random_.integer(0, 400)},
                                    .unreliableLoss = 0.2f};
                return;
            case 4:
                device.restart();
                return;
            case 5:
            case 6:
                return lagSpike(device);
            case 7:
            case 8:
                stallInNextTurn_ = true;
                return;
            default:
                driver_.server().stop();
                driver_.wait(random_.real(0, 3));
                driver_.server().start();
        }
    }

    /// The moments at which the coins of an order are most easily lost or paid twice.
    void spendAsTheLinkBreaks(Device& device) {
        auto* player = account::PlayerHandler::find(device.world());
        if (!player || device.network().accountReach != Reach::Reachable) return;
        const bool inRoom = device.world().sceneName() == scenes::kColorSelection;
        const auto slowDown = [&](std::chrono::milliseconds delay) {
            device.network().delay = std::max<Duration>(device.network().delay, delay);
            slowed_.insert(&device);
        };
        const auto cutSoon = [&] { plans_[&device].cutAt = now_ + random_.real(0, 0.6f); };
        switch (random_.integer(0, 4)) {
            case 0:
                // The fee is paid here at the start, and sent at the next login.
                if (!inRoom) return;
                ++report_.feesWithoutLink;
                device.network().accountReach = Reach::Cut;
                plans_[&device].atStart = 0;
                return;
            case 1:
                // Before the fee reaches the server, or while its answer is on the way: "Connection Error".
                if (!inRoom) return;
                ++report_.cutsAtStart;
                slowDown(kSlowStart);
                plans_[&device].atStart = chance(0.5f) ? 0.5f : 2.5f;
                return;
            case 2:
                if (player->playerTicketsGold < 1) return;
                ++report_.exchangesCut;
                slowDown(kSlowAccountLink);
                player->makePurchase(1, backend::kGoldTickets, account::Purchases::kExchangeItem, "CurrencyExchange",
                                     "1.0.1", {});
                return cutSoon();
            default: {
                const auto& pictures = device.context().shared<account::PictureCatalogue>().pictures();
                const auto& picture = random_.pick(pictures);
                if (player->hasItem(picture.name) || picture.price > player->playerCoins) return;
                ++report_.purchasesCut;
                slowDown(kSlowAccountLink);
                player->makePurchase(picture.price, picture.currency, picture.name, "ProfilePicture",
                                     picture.catalog_version, {});
                return cutSoon();
            }
        }
    }

    /// Once its orders are settled, a device holds the coins and tickets that the server holds.
    void compareWithServer(Device& device, Audit& audit) {
        // A restart makes the device's services again.
        const auto accounts = [&]() -> backend::Backend& { return device.context().get<backend::Backend>(); };
        const auto settled = [&] { return accounts().loggedIn() && !device.settings().has(account::keys::kOrders); };
        const double deadline = now_ + kPatienceToSettle;
        // A login that failed at launch is not tried again until the next launch.
        for (bool restarted = false; !settled(); driver_.wait(0.5f)) {
            if (now_ > deadline) return;
            if (!restarted && now_ > deadline - kPatienceToSettle / 2) {
                restarted = true;
                device.restart();
            }
        }
        // The merge of the login may still be telling the server of the last coins.
        for (int look = 0;; ++look) {
            std::optional<backend::Inventory> inventory;
            accounts().getInventory([&](const auto& answer) {
                if (answer) inventory = *answer;
            });
            driver_.waitUntil("the inventory", [&] { return inventory.has_value() || !accounts().loggedIn(); });
            if (!inventory) return;
            const std::optional<std::string> disagreement = audit.disagreementWith(*inventory);
            if (!disagreement) break;
            if (look == 2) device.fail(*disagreement);
            driver_.wait(2);
        }
        ++report_.settledComparisons;
    }

    /// A second or two more for a few seconds on the link of a device in a match, or of this one, as a carrier's
    /// network gives now and then.
    void lagSpike(Device& device) {
        const auto playing = std::ranges::find_if(devices_, [](Device* each) {
            const auto* game = match::GameController::find(each->world());
            return game && game->gameInPlay && !game->isSolo();
        });
        server::LinkConditions& link = (playing != devices_.end() ? **playing : device).network();
        const Duration usual = link.delay;
        link.delay = usual + std::chrono::milliseconds{random_.integer(1000, 2000)};
        later(random_.real(1, 8), [&link, usual] { link.delay = usual; });
    }

    /// Some time into the next turn that some device plays online, its game stands still, or does but for a frame now
    /// and then, as on a machine that stalls, or runs at 0.7 of the clock, as when frames come slowly.
    void stallWhenATurnBegins() {
        if (!stallInNextTurn_) return;
        const auto holder = std::ranges::find_if(devices_, [](Device* each) {
            const auto* game = match::GameController::find(each->world());
            return game && game->gameInPlay && game->hasControl && !game->isSolo();
        });
        if (holder == devices_.end()) return;
        stallInNextTurn_ = false;
        Device& device = **holder;
        later(random_.real(0, 20), [this, &device] {
            // Held outright for long enough, it loses its link.
            const std::array<std::array<float, 3>, 3> kinds{{{0, 2, 12}, {0.02f, 5, 60}, {0.7f, 10, 40}}};
            const auto [pace, shortest, longest] = kinds.at(random_.integer(0, 2));
            device.pace = pace;
            later(random_.real(shortest, longest), [&device] { device.pace = 1; });
        });
    }

    /// Now and then, when a bot joins a player who waits alone, the player's room link ends just as the bot's wait for
    /// its colour runs out: it is cut, or the player takes up the offer of a solo game. That wait is one of the draws
    /// that the device made in the frame of the bot's arrival, so the link goes as one of them runs out.
    void loseTheRoomAsABotChooses() {
        for (Device* device : devices_) {
            BotChoice& choice = botChoices_[device];
            if (!device->running()) {
                choice = {};
                continue;
            }
            const World& world = device->world();
            const Random drawnBefore = std::exchange(choice.drawn, device->context().get<Random>());
            auto* network = net::GameNetworkManager::find(world);
            auto* room = network ? net::ColorSelectionHandler::find(world) : nullptr;
            if (!room) {
                choice.bot = nullptr;
                choice.loseAt.reset();
                continue;
            }
            const auto& newest = network->playersData.empty() ? nullptr : network->playersData.back();
            if (newest && newest->isBot && !match::isColor(newest->selectedColor) && choice.bot != newest.get()) {
                choice.bot = newest;
                choice.loseAt.reset();
                const std::vector<float> waits = waitsDrawnBetween(drawnBefore, choice.drawn);
                if (!waits.empty() && chance(0.5f)) {
                    // As the scheduler reckons the end of a wait.
                    choice.loseAt = world.time() + random_.pick(waits) - 1e-5;
                    choice.solo = chance(0.5f);
                }
            }
            // The next frame of the device is the one in which the wait ends.
            if (!choice.loseAt || world.time() + world.deltaTime() < *choice.loseAt) continue;
            choice.loseAt.reset();
            ++report_.roomLinksLostAsABotChose;
            choice.solo ? room->startSoloGame() : void(device->network().reach = Reach::Cut);
        }
    }

    /// The draws that took `from` to `to`, each read as a wait of 1 to 5 seconds; none when they are too many to tell.
    static std::vector<float> waitsDrawnBetween(Random from, const Random& to) {
        constexpr size_t kMostDraws = 64;
        const auto same = [](Random one, Random other) { return one.bits() == other.bits(); };
        std::vector<float> waits;
        while (!same(from, to)) {
            if (waits.size() == kMostDraws) return {};
            waits.push_back(from.real(1, 5));
        }
        return waits;
    }

    /// In a match of three or four, the next turn's holder falls silent: it stays linked but sends nothing, as a game
    /// that hangs or was altered does. One of the others hears that turn begin 1 to 3 s late, and so may keep the
    /// master's hand-over of it for its own grace. Just as the master hands the turn on, or some time after the turn's
    /// time ran out, one of them leaves: the master, the holder or another. Unless something else disrupts them, the
    /// players left must soon agree that the turn has gone on from the silent holder.
    void leaveWhileASilentTurnIsHandedOn() {
        if (!silentHandOver_) return planSilentHandOver();
        SilentHandOver& plan = *silentHandOver_;
        std::vector<Device*> playing;
        for (Device* each : devices_)
            if (onlineMatchOf(*each) && roomOf(*each) == plan.room) playing.push_back(each);
        if (now_ > plan.deadline) return silentHandOver_.reset();

        if (!plan.holder) {
            const auto holder = std::ranges::find_if(playing, [&](Device* each) {
                const match::GameController& game = *onlineMatchOf(*each);
                return game.hasControl && (each != plan.before || game.turns().number() != plan.turnBefore);
            });
            if (holder == playing.end()) return;
            plan.holder = {*holder, (*holder)->context().get<rooms::RoomService>().localPlayerId()};
            plan.heldAt = now_;
            return;
        }
        match::GameController* held = onlineMatchOf(*plan.holder->first);
        if (held && held->hasControl) held->seats().stopwatchOf(held->localSeat())->stopStopWatch();
        if (!plan.leftAt) {
            // The master, or the next in the room for the master's own turn.
            const auto hander = std::ranges::find_if(
                playing, [](Device* each) { return onlineMatchOf(*each)->networkManager->handsOnSilentTurns(); });
            if (!held || hander == playing.end() || *hander == plan.holder->first) return;
            const match::GameController& handing = *onlineMatchOf(**hander);
            const match::Turns& turns = handing.turns();
            if (!turns.overdue() || turns.silenceOfHolder() < plan.leaveAfterSilence) return;
            // A hander whose link lags may still be in the turn before, which the holder played and kept after a hoop:
            // by this time it is in the holder's.
            const match::PlayerController* pieces = held->piecesOf(held->localSeat());
            if (turnOf(handing) != plan.holder->second || !pieces ||
                now_ < plan.heldAt + pieces->turnTime - kLongestLag)
                return;
            ++report_.leavesInHandOvers;
            leaverNow_ = random_.pick(playing);
            plan.leftAt = now_;
            plan.disruptions = report_.disruptions;
            plan.remaining = playing;
            std::erase(plan.remaining, leaverNow_);
            for (Device* each : plan.remaining) plan.turnsAtLeave[each] = onlineMatchOf(*each)->turns().number();
            return;
        }
        if (report_.disruptions != plan.disruptions || plan.remaining.size() < 2 ||
            std::ranges::any_of(plan.remaining,
                                [&](Device* each) { return !onlineMatchOf(*each) || roomOf(*each) != plan.room; }))
            return silentHandOver_.reset();
        // In a match of two left, the turn that went on from the holder soon comes back to it.
        const auto goneOn = [&](Device* each) {
            const match::GameController& game = *onlineMatchOf(*each);
            return turnOf(game) != plan.holder->second || game.turns().number() != plan.turnsAtLeave.at(each);
        };
        const int turn = turnOf(*onlineMatchOf(*plan.remaining.front()));
        if (std::ranges::all_of(plan.remaining, goneOn) &&
            std::ranges::all_of(plan.remaining, [&](Device* each) { return turnOf(*onlineMatchOf(*each)) == turn; })) {
            ++report_.agreementsAfterLeaves;
            return silentHandOver_.reset();
        }
        if (now_ < *plan.leftAt + kPatienceToAgree) return;
        std::string turns;
        for (Device* each : plan.remaining)
            turns += fmt::format("\n  {} sees the turn of player {}", each->name(), turnOf(*onlineMatchOf(*each)));
        plan.remaining.front()->fail(fmt::format(
            "{} s after a leave during a silent player's turn, the players left have not agreed on another's:{}",
            kPatienceToAgree, turns));
    }

    void planSilentHandOver() {
        if (!silenceNextTurn_) return;
        for (Device* each : devices_) {
            const match::GameController* game = onlineMatchOf(*each);
            if (!game || !game->hasControl) continue;
            std::vector<Device*> others;
            for (Device* other : devices_)
                if (other != each && onlineMatchOf(*other) && roomOf(*other) == roomOf(*each)) others.push_back(other);
            if (others.size() < 2) continue;
            silenceNextTurn_ = false;
            silentHandOver_ = SilentHandOver{
                .room = roomOf(*each),
                .before = each,
                .turnBefore = game->turns().number(),
                .deadline = now_ + 3 * 60,
                .leaveAfterSilence = chance(0.5f) ? match::Turns::kSilenceBeforeTakingOver : random_.real(0, 9.5f)};
            server::LinkConditions& link = random_.pick(others)->network();
            const Duration usual = link.delay;
            const std::chrono::milliseconds late{random_.integer(1000, 3000)};
            link.delay = usual + late;
            // Past the turn in play, and the next one's beginning.
            later(random_.real(5, 20), [&link, usual, late] {
                if (link.delay == usual + late) link.delay = usual;
            });
            return;
        }
    }

    /// Left to chance, three or four players seldom meet in one room; so many go home and start a match of their own.
    /// Whatever stands in the way ends the gathering, and the monkey goes on from there.
    void gatherForAMatch(int count) {
        std::vector<Device*> players = devices_;
        for (size_t last = players.size() - 1; last > 0; --last)
            std::swap(players[last], players[static_cast<size_t>(random_.integer(0, static_cast<int>(last) + 1))]);
        players.resize(static_cast<size_t>(count));
        const char* const course = chance(0.5f) ? "Professional" : "Road";
        for (Device* each : players) {
            if (!each->running()) return;
            each->application().setPaused(false);
            goHome(*each);
            if (!tapWhenReachable(*each, "PublicButton") || !tapWhenReachable(*each, fmt::format("Course{}", course)) ||
                !tapWhenReachable(*each, "GroupButton"))
                return;
            if (!driver_.within(10, [&] { return each->world().sceneName() == scenes::kColorSelection; })) return;
        }
        for (size_t seat = 0; seat < players.size(); ++seat)
            if (!tapWhenReachable(*players[seat], fmt::format("{}Button", match::colorName(static_cast<int>(seat)))))
                return;
        const auto ready = [&](Device* each) {
            const auto* network = each->world().find<net::GameNetworkManager>(net::GameNetworkManager::kObjectName);
            return network && network->seatCount() >= count &&
                   std::ranges::all_of(network->playersData,
                                       [](const auto& seat) { return match::isColor(seat->selectedColor); });
        };
        if (!driver_.within(10, [&] { return std::ranges::all_of(players, ready); })) return;
        const auto host =
            std::ranges::find_if(players, [&](Device* each) { return tapWhenReachable(*each, "Start Game", 0); });
        if (host == players.end()) return;
        // Through the countdown, in which a tap on Back or on another colour would drop a player.
        driver_.within(15,
                       [&] { return std::ranges::all_of(players, [](Device* each) { return onlineMatchOf(*each); }); });
    }

    bool tapWhenReachable(Device& device, const std::string& name, float patience = 5) {
        std::optional<Vec2> point;
        if (!driver_.within(patience,
                            [&] { return (point = ui::findTapTarget(device.context(), name).point).has_value(); }))
            return false;
        ++report_.taps;
        device.tapAt(*point);
        return true;
    }

    /// By the button when it can be reached, else by losing the link.
    void leave(Device& device) {
        const auto reach = [&](std::string_view name) { return ui::findTapTarget(device.context(), name).point; };
        if (device.running()) {
            if (const auto exit = reach("ExitButton")) {
                device.tapAt(*exit);
                std::optional<Vec2> leave;
                if (driver_.within(1, [&] { return (leave = reach("LeaveButton")).has_value(); }))
                    return void(device.tapAt(*leave));
            }
        }
        device.network().reach = Reach::Cut;
    }

    void later(float seconds, std::function<void()> action) {
        endings_.emplace_back(now_ + seconds, std::move(action));
    }

    void endWhatIsDue() {
        std::vector<std::function<void()>> due;
        for (auto& [when, action] : endings_)
            if (when <= now_) due.push_back(std::move(action));
        std::erase_if(endings_, [&](const auto& ending) { return ending.first <= now_; });
        // These may plan more.
        for (const auto& action : due) action();
    }

    void mendEverything() {
        // A match that is to begin without the account link, or to lose it at its start, keeps its conditions.
        std::erase_if(plans_, [](const auto& entry) { return !entry.second.atStart && !entry.second.cutAt; });
        std::erase_if(slowed_, [this](Device* device) {
            if (plans_.contains(device)) return false;
            device->network().delay = {};
            return true;
        });
        for (Device* device : devices_) {
            if (!plans_.contains(device)) device->network().accountReach = Reach::Reachable;
            device->network().reach = Reach::Reachable;
            device->application().setPaused(false);
        }
    }

    void goHome(Device& device) {
        const double deadline = now_ + kPatienceToGetHome;
        while (device.world().sceneName() != scenes::kHome) {
            if (now_ > deadline) device.fail("there is no way out of\n" + device.tree());
            tapSomething(device, kWhileGoingHome);
            driver_.wait(0.3f);
        }
    }

    Driver& driver_;
    Random random_;
    std::vector<Device*> devices_;
    std::vector<Audit> audits_;
    /// When to cut a device's account link: so long after the match that it is about to begin has begun, or at a
    /// time. A cut at once keeps the link down until then.
    struct Plan {
        std::optional<float> atStart;
        std::optional<double> cutAt;
    };
    std::map<Device*, Plan> plans_;
    /// The newest bot of each device's room, and when that device loses the room as it chooses.
    struct BotChoice {
        Ref<match::BasePlayer> bot;
        std::optional<double> loseAt;
        bool solo = false;
        /// The device's random draws as they stood after its last frame.
        Random drawn{0};
    };
    std::map<Device*, BotChoice> botChoices_;
    std::set<Device*> slowed_;
    MonkeyReport report_;
    double now_ = 0;
    double episodeEnd_ = 0;
    bool stallInNextTurn_ = false;
    bool silenceNextTurn_ = false;
    /// A player's leave while a silent turn is handed on: the turn before, and then the silent holder, and once the
    /// master hands it on, the players left.
    struct SilentHandOver {
        std::string room;
        Device* before = nullptr;
        int turnBefore = 0;
        double deadline = 0;
        /// As the master hands the turn on, or before.
        float leaveAfterSilence = 0;
        int disruptions = 0;
        /// Its device and its id in the room.
        std::optional<std::pair<Device*, int>> holder;
        /// When the holder's device began its turn.
        double heldAt = 0;
        std::optional<double> leftAt;
        std::vector<Device*> remaining;
        /// The turn that each of them was in at the leave.
        std::map<Device*, int> turnsAtLeave;

        /// The holder stays silent, and the players left are let be while they are to agree.
        bool keepsStill(const Device& device) const {
            return (holder && holder->first == &device) || std::ranges::count(remaining, &device) > 0;
        }
    };
    std::optional<SilentHandOver> silentHandOver_;
    Device* leaverNow_ = nullptr;
    /// What ends a disruption, and when.
    std::vector<std::pair<double, std::function<void()>>> endings_;
};

}  // namespace

MonkeyReport runMonkey(Driver& driver, uint64_t seed, float seconds) {
    return Monkey{driver, seed}.run(seconds);
}

}  // namespace varlo::drive
