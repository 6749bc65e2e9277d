/*
 * Hands the typed name and password to the sign-in request, and stays open after a failure so that
 * the player can try again.
 */
#include "game/account/screens/social_sign_in_dialog.h"

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/text.h"

namespace varlo::account {

void SocialSignInDialog::show(social::SignInRequest request) {
    request_ = std::move(request);
    nameField->focus();
}

void SocialSignInDialog::onSubmitPressed() {
    if (!submitButton->interactable) return;
    // Stays off until the answer comes, so a second press cannot submit twice; only a failure
    // turns it on again.
    submitButton->interactable = false;
    request_.submit(nameField->text(), passwordField->text(), guarded(*this, [this](const Result<>& signedIn) {
                        passwordField->setText("");
                        if (signedIn) return destroy(object());
                        submitButton->interactable = true;
                        problemText->setText(signedIn.error().message);
                    }));
}

void SocialSignInDialog::onDestroy() {
    if (request_.cancel) request_.cancel();
}

}  // namespace varlo::account
