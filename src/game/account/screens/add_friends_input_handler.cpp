/*
 * Runs the add-friends screen, where a single input panel serves both the username and the e-mail
 * button. Opening one slides its button to the active position while the other buttons shrink and
 * the panel grows; closing plays the same pose backwards. `friendsPanelType_` says which input is
 * open and is empty when none is. The list of friends is rebuilt whole at the start and again
 * whenever a friend's status changes.
 */
#include "game/account/screens/add_friends_input_handler.h"

#include <utility>

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/text.h"
#include "game/account/login/social_controller.h"
#include "game/account/names.h"
#include "game/shell/sound/sounds_controller.h"
#include "game/shell/startup/last_scene_type.h"

namespace varlo::account {
namespace {

constexpr float kSlideTime = 0.3f;
constexpr float kConnectedAlpha = 0.25f;

}  // namespace

void AddFriendsInputHandler::start() {
    // Both resting places must be read before the first slide, since `pose` overwrites these same
    // positions.
    startUsernamePosition_ = usernameButtonRect->anchoredPosition;
    startEmailPosition_ = emailButtonRect->anchoredPosition;
    inputPanel->setScale(0);
    player().friendsUpdateListener = this;
    loadFriends();
}

void AddFriendsInputHandler::lateUpdate() {
    // `interactable` doubles as the mark that this is done: disabling the button clears it, so the
    // work is not repeated on later updates.
    if (player().playFabFacebookLinked && facebookButton->interactable) disableFacebookButton();
}

void AddFriendsInputHandler::showFriendsPanel(PanelType type) {
    shell::playClick(world());
    // A second press on the button of the open input closes it again.
    if (friendsPanelType_ == type) return closeActivePanel();
    friendsPanelType_ = type;
    inputField->placeholder->setText(type == PanelType::Email ? "Enter e-mail..." : "Enter username...");
    animate(type, true);
    inputField->focus();
}

void AddFriendsInputHandler::closeActivePanel() {
    // The type is cleared as the closing starts, not when it ends, so another call during the
    // slide does nothing.
    if (const auto type = std::exchange(friendsPanelType_, std::nullopt)) animate(*type, false);
}

void AddFriendsInputHandler::animate(PanelType type, bool opening) {
    // An earlier slide still running would write the same positions and scales as the new one.
    stopRoutines();
    inputPanel->object().setActive(true);
    run(tween(kSlideTime, [this, type, opening](float t) {
        pose(type, opening ? t : 1 - t);
        // A closed field must not keep the caret, and with it the keyboard.
        if (!opening && t == 1) inputPanel->object().setActive(false);
    }));
}

// At an openness of 0.25 the open button is a quarter of the way to `activePosition` at full size,
// the other buttons are at scale 0.75 and the panel is at 0.25.
void AddFriendsInputHandler::pose(PanelType type, float openness) {
    const auto place = [&](ui::Rect& button, const Vec2& start, bool isOpen) {
        button.anchoredPosition = isOpen ? glm::mix(start, activePosition, openness) : start;
        button.setScale(isOpen ? 1 : 1 - openness);
    };
    place(*usernameButtonRect, startUsernamePosition_, type == PanelType::Username);
    place(*emailButtonRect, startEmailPosition_, type == PanelType::Email);
    facebookButton->rect().setScale(1 - openness);
    inputPanel->setScale(openness);
}

void AddFriendsInputHandler::onSubmit() {
    const auto reply = guarded(*this, &AddFriendsInputHandler::showInfoPopup);
    if (friendsPanelType_ == PanelType::Email) player().addFriendWithEmail(inputField->text(), reply);
    if (friendsPanelType_ == PanelType::Username) {
        // Names are shown after an "@", so people type one.
        const std::string name = lowerCase(inputField->text());
        // Only one leading "@" is dropped: "@anna" is sent as "anna", and "@@anna" as "@anna".
        player().addFriendWithTitleDisplayName(name.starts_with('@') ? name.substr(1) : name, reply);
    }
    // Closing clears `friendsPanelType_`, so it has to come after the checks above that choose the
    // request.
    closeActivePanel();
    inputField->setText("");
}

void AddFriendsInputHandler::connectToFacebook() {
    shell::playClick(world());
    SocialController::getInstance(context()).loginFacebook({});
}

void AddFriendsInputHandler::disableFacebookButton() {
    facebookButton->interactable = facebookButton->greysOut = false;
    facebookButton->object().getInChildren<ui::Text>()->setText("Facebook Connected");
    ui::Image& picture = facebookButton->object().require<ui::Image>();
    picture.color = picture.color.withAlpha(kConnectedAlpha);
}

void AddFriendsInputHandler::onInfoPopupClose() {
    successInfoPopup->setActive(false);
    errorInfoPopup->setActive(false);
}

void AddFriendsInputHandler::onBackButtonPressed() {
    shell::playClick(world());
    // The first press only closes an open input; the screen is left when none is open.
    if (friendsPanelType_) return closeActivePanel();
    shell::goBack(world());
}

}  // namespace varlo::account
