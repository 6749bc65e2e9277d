#pragma once

#include <optional>

#include "game/account/screens/account_screen.h"

namespace varlo::account {

/// The add-friends screen: by name, by e-mail address or through the social network, above the list of friends.
class AddFriendsInputHandler final : public AccountScreen, public FriendsUpdateListener {
public:
    void OnFriendStatusChanged(const std::string& /*friendID*/) override { loadFriends(); }

    void ShowUsernameFriendsPanel() { showFriendsPanel(PanelType::Username); }
    void ShowEmailFriendsPanel() { showFriendsPanel(PanelType::Email); }
    void onSubmit();
    void connectToFacebook();
    void onInfoPopupClose();
    void onBackButtonPressed();

    FriendListView list;
    Ref<ui::Rect> usernameButtonRect;
    Ref<ui::Rect> emailButtonRect;
    Ref<ui::Button> facebookButton;
    /// Where the button of the open input stands.
    Vec2 activePosition;
    /// Holds `inputField` and its button, and has the scale 0 while it is closed.
    Ref<ui::Rect> inputPanel;
    Ref<ui::InputField> inputField;
    Ref<GameObject> successInfoPopup;
    Ref<GameObject> errorInfoPopup;

private:
    enum class PanelType { Username, Email };

    void start() override;
    /// The link may show only when the login has answered.
    void lateUpdate() override;

    void loadFriends() { list.show(player().friends); }
    void showFriendsPanel(PanelType type);
    void closeActivePanel();
    void animate(PanelType type, bool opening);
    void pose(PanelType type, float openness);
    void showInfoPopup(bool success) { (success ? successInfoPopup : errorInfoPopup)->setActive(true); }
    void disableFacebookButton();

    std::optional<PanelType> friendsPanelType_;
    Vec2 startUsernamePosition_;
    Vec2 startEmailPosition_;
};

}  // namespace varlo::account
