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
    /// Under a name from the pool; none once the pool is dropped.
    void addBot();
    void addBot(const std::string& name);
    /// The bot's name goes back to the pool, so that a public room never runs out of the bots that its leaves promise.
    void removeBot(const Ref<match::BasePlayer>& bot);
    void removeAllBots();
    /// For a room that will never have a bot.
    void clearBotNames();
    bool any() const;
    /// Lets every bot but the one in `exceptSeat` answer.
    void respond(bots::AIChatResponseType event, int exceptSeat = -1) const;

private:
    std::vector<std::string> availableBotNames_;
    bool namesDropped_ = false;
};

}  // namespace varlo::net
