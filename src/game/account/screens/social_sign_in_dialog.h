#pragma once

#include "game/account/screens/account_screen.h"
#include "services/social/social_network.h"

namespace varlo::account {

/// The social network's sign-in. The game stands still behind it, so nothing in it may wait for game time.
class SocialSignInDialog final : public Component {
public:
    static constexpr const char* kTemplate = "Popups/SocialSignIn";

    void show(social::SignInRequest request);
    void onSubmitPressed();
    void onCancelPressed() { destroy(object()); }

    Ref<ui::InputField> nameField;
    Ref<ui::InputField> passwordField;
    Ref<ui::Button> submitButton;
    Ref<ui::Text> problemText;

private:
    /// However it goes, with its scene too, the game must run on. Cancelling after a success changes nothing.
    void onDestroy() override;

    social::SignInRequest request_;
};

}  // namespace varlo::account
