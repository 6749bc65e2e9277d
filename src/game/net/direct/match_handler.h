#pragma once

#include <memory>

#include "engine/core/game_object.h"
#include "services/direct/connection.h"

namespace varlo::ui {
class Text;
}

namespace varlo::net {

/// Notes in the log that the `MatchHandler` beside it has reached a server.
class ConnectionListener final : public Component {
public:
    void OnConnectedToServer() const;
};

/// The match-maker's test screen: it creates, lists and joins direct matches.
class MatchHandler final : public Component {
public:
    void onCreateRoomPressed() { createMatch("room", 4, true, "", 0); }
    void onListRoomsPressed();

    void createMatch(std::string name, int seats, bool advertised, std::string password, int requestDomain);
    /// Joins the first listed match, or else creates one: for a group when `type` is 1, else for two.
    void joinAnyMatch(int type);
    void joinMatch(const std::string& id);

    std::vector<direct::MatchListing> matchList;
    bool matchCreated = false;
    int listenPort = 9000;
    Ref<ui::Text> status;
    /// Shows `matchList`; set by the screen.
    std::function<void()> onListChanged;

private:
    void update() override;
    void report(const std::string& line) const;
    void fail(const std::string& line) const;

    direct::MatchMaker matchMaker_;
    std::unique_ptr<direct::Server> server_;
    std::unique_ptr<direct::Client> client_;
    int guestsShown_ = 0;
};

}  // namespace varlo::net
