#pragma once

#include "engine/core/library.h"
#include "engine/ui/builder.h"

namespace varlo::content {

/// The templates of the chat catalogue and of the picker's pages.
void addChat(Library& library, Context& context);

/// Which edge of its panel the chat hangs from.
enum class ChatSide { Below, Above };

/// Gives a player's panel or results card its `UserChatHandler`, its bubbles, and the children "ChatIcon" and
/// "ChatSelectionPanel". They stand just outside that edge, `offset` to the right of its middle. The picker is 700 by
/// 640, and always opens downwards from the edge.
void addChatWidgets(const ui::Builder& panel, ChatSide side = ChatSide::Above, float offset = 0);

}  // namespace varlo::content
