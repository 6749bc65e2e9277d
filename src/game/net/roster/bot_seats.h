#pragma once

#include <string>
#include <vector>

#include "game/bots/ai_chat_response_type.h"
#include "game/net/network_part.h"

namespace varlo::net {

/// The bots of a room. They live on the device of its one human, so nothing about them needs to be agreed.
class BotSeats final : public NetworkPart {
public:
    using NetworkPart::NetworkPart;

    void fillBotNames();
    /// Under a name from the pool.
    void addBot();
    void addBot(const std::string& name);
    void removeBot(const Ref<match::BasePlayer>& bot);
    void removeAllBots();
    void clearBotNames() { availableBotNames_.clear(); }
    bool any() const;
    /// Lets every bot but the one in `exceptSeat` answer.
    void respond(bots::AIChatResponseType event, int exceptSeat = -1) const;

private:
    std::vector<std::string> availableBotNames_;
};

}  // namespace varlo::net
