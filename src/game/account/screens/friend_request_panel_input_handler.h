#pragma once

#include <string>

#include "engine/core/game_object.h"

namespace varlo::ui {
class Image;
class Rect;
class Text;
}  // namespace varlo::ui

namespace varlo::account {

/// Asks whether to accept a friend request. It may open over any screen.
class FriendRequestPanelInputHandler final : public Component {
public:
    static constexpr const char* kTemplate = "Popups/FriendRequestPanel";

    /// `profilePicture` is an image resource.
    void showWithInfo(const std::string& playerName, const std::string& playerID, const std::string& dbID,
                      const std::string& profilePicture);
    /// Whether it is still asking about a request from that player.
    bool asksAbout(const std::string& playerID) const { return !closing_ && playerID_ == playerID; }
    /// A newer record of the same request replaces the one that it answers.
    void setRequestKey(const std::string& dbID) { dbID_ = dbID; }
    void onAcceptPressed();
    void onRejectPressed();
    /// Leaves the request unanswered.
    void onClosePressed() { close(); }

    Ref<ui::Rect> card;
    Ref<ui::Text> question;
    Ref<ui::Image> picture;

private:
    /// False when it is closing already.
    bool close();
    Routine show(float time);
    Routine hide(float time);

    std::string playerID_;
    std::string dbID_;
    bool closing_ = false;
};

}  // namespace varlo::account
