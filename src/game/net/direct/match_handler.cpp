/*
 * Hosts a direct match or joins a listed one, and polls the connections once a frame.
 * `matchCreated` is set only when both the server and its listing exist, and it lets `update` use
 * `server_`. Failures go to the log and the status text through `fail`.
 */
#include "game/net/direct/match_handler.h"

#include "engine/core/log.h"
#include "engine/ui/widgets/text.h"

namespace varlo::net {

void ConnectionListener::OnConnectedToServer() const {
    log().info("Connected to server");
}

void MatchHandler::createMatch(std::string name, int seats, bool advertised, std::string password, int requestDomain) {
    constexpr const char* kFailed = "Error: Create match failed: ";
    // Cleared first, so that a failure further down leaves `update` away from a server that is
    // null or unlisted.
    matchCreated = false;
    matchMaker_.withdraw();
    // The old server must let go of its port before a new one listens on the same number.
    server_.reset();
    try {
        server_ = std::make_unique<direct::Server>(listenPort);
    } catch (const std::runtime_error& error) {
        return fail(kFailed + fmt::format("port {}: {}", listenPort, error.what()));
    }
    // The listing carries the server's port, so the server has to be listening already.
    const auto match = matchMaker_.createMatch({std::move(name), seats, advertised, std::move(password), requestDomain},
                                               server_->port());
    if (!match) return fail(kFailed + match.error().message);
    matchCreated = true;
    server_->registerMatch(*match);
    // No guest count equals -1, so the next `update` reports the port even with no guests.
    guestsShown_ = -1;
}

void MatchHandler::onListRoomsPressed() {
    const auto listed = matchMaker_.listMatches({.page = 0, .pageSize = 20, .includePrivate = false});
    if (!listed) return fail("Error: List match failed: " + listed.error().message);
    matchList = *listed;
    if (onListChanged) onListChanged();
    matchList.empty() ? report("No rooms yet") : joinMatch(matchList.front().id);
}

void MatchHandler::joinAnyMatch(int type) {
    if (!matchList.empty()) return joinMatch(matchList.front().id);
    createMatch(type == 1 ? "GroupRoom" : "OneOnOneRoom", type == 1 ? 4 : 2, true, "", 0);
}

void MatchHandler::joinMatch(const std::string& id) {
    const auto match = matchMaker_.joinMatch(id, "");
    if (!match) return fail("Error: Join match failed " + match.error().message);
    log().info("Join match succeeded");
    if (matchCreated) return log().warning("Error: Match already set up, aborting...");

    client_ = std::make_unique<direct::Client>();
    // Both callbacks are in place before `connect`, so neither event can be missed.
    client_->onConnected = [this] {
        report("Connected to the host");
        if (const auto* listener = object().get<ConnectionListener>()) listener->OnConnectedToServer();
    };
    client_->onClosed = [this] { report("The host closed the connection"); };
    client_->connect(*match);
}

void MatchHandler::update() {
    if (client_) client_->poll();
    if (!matchCreated) return;
    server_->poll();
    // The exchange stores the new count and yields the old one, so the status is rewritten only
    // when the count changes.
    if (std::exchange(guestsShown_, server_->guestCount()) != server_->guestCount())
        report(fmt::format("Hosting on port {}. Guests: {}", server_->port(), guestsShown_));
}

void MatchHandler::report(const std::string& line) const {
    if (status) status->setText(line);
}

void MatchHandler::fail(const std::string& line) const {
    log().error("{}", line);
    report(line);
}

}  // namespace varlo::net
