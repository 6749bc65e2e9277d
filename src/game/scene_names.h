/*
 * Keeps the names of the game's scenes in one place, the fixed ones as constants and those of
 * matches built from a course id.
 */
#pragma once

#include <string>
#include <string_view>

namespace varlo::scenes {

inline constexpr const char* kHome = "HomeScene";
inline constexpr const char* kAccount = "AccountScene";
inline constexpr const char* kProfilePictures = "ProfilePicturesScene";
inline constexpr const char* kAddFriends = "AddFriendsScene";
inline constexpr const char* kStore = "StoreSceneNew";
inline constexpr const char* kInfo = "InfoScene";
inline constexpr const char* kPublicLobby = "PublicLobbyScene";
inline constexpr const char* kPrivateLobby = "LobbyScene";
inline constexpr const char* kColorSelection = "ColorSelectionScreen";
inline constexpr const char* kTutorial = "OnboardingNew";

/// The match scene of a course.
std::string match(std::string_view courseId);
// None of the constants above begins with the match prefix, so this is false for them.
bool isMatch(std::string_view scene);

}  // namespace varlo::scenes
