#pragma once

namespace varlo::bots {

/// What a bot may answer in chat. The last has no replies.
enum class AIChatResponseType { Negative, Greeting, PostGame, Scared, AgressivePositive };

}  // namespace varlo::bots
