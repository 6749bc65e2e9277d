#pragma once

#include "engine/ui/builder.h"

namespace varlo::account {
struct FriendListView;
}

/// What the files of this folder build for each other.
namespace varlo::content {

void buildAccountScene(World& world);
void buildAddFriendsScene(World& world);
void buildProfilePicturesScene(World& world);

/// A scrolling list that hangs `topGap` below the top of `card`, with a note for when it is empty.
account::FriendListView addFriendList(const ui::Builder& card, const Vec2& size, float topGap);
/// A field whose text shows as dots. Enter calls `onSubmit`.
ui::Builder addPasswordField(const ui::Builder& card, std::function<void()> onSubmit);

}  // namespace varlo::content
