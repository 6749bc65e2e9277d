#pragma once

#include <span>

#include "game/bots/bot_part.h"
#include "game/bots/chat/chat_data.h"

namespace varlo::bots {

/// What a bot may say to an event; none for one that it never answers.
std::span<const ChatAddress> chatResponsesTo(AIChatResponseType event);

/// What makes a bot pass for somebody: a profile, a level of play, a colour chosen after a moment, and chat.
class BotPersona final : public BotPart {
public:
    using BotPart::BotPart;

    void makeProfile();
    void enterRoom();
    void respondToChatEvent(AIChatResponseType event);

private:
    void setPlayerBall();
    void setPlayerMallet();
    void setDifficulty();
    void setAggressiveness();
    bool shouldRespondToChatEvent();
    float getTimeToRespondToChat() { return stretched(random().real(2.5f, 6)); }
    float getTimeToRespondToChatPostGame() { return stretched(random().real(1, 3)); }
    /// By two further draws, so that most waits are middling and a few are long.
    float stretched(float time);
    Routine chooseColorAfterTime(float time);
    Routine showChatAfterTime(AIChatResponseType event, float time);
};

}  // namespace varlo::bots
