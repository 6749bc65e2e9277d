/*
 * Builds the screen for adding friends by user name, e-mail or Facebook, above the list of current
 * friends. `buildAddFriendsScene` makes the input handler first, because the widgets laid out
 * after it bind their clicks to its methods and are stored in its fields. `addFriendList` knows
 * nothing of the handler and returns its parts, so another screen can use it too.
 */
#include "content/account/screens.h"
#include "content/frontend/front_end.h"
#include "content/frontend/pieces.h"
#include "game/account/screens/add_friends_input_handler.h"

namespace varlo::content {
namespace {

using Screen = account::AddFriendsInputHandler;
using ui::Tone;

// A button is 460 wide, so neighbours stand 30 apart, and the row of three takes 2 * 490 + 460 =
// 1440 of the card's 1520.
constexpr float kButtonPitch = 490;

void addWaysToAdd(const ui::Builder& card, Screen& screen) {
    const auto button = [&](const char* name, const char* label, const char* icon, Tone tone, int place, auto action) {
        return card.button(name, label, tone)
            .size(460, 116)
            .withIcon(icon)
            .x(static_cast<float>(place) * kButtonPitch)
            .onClick(screen, action);
    };
    screen.usernameButtonRect =
        button("UsernameButton", "Username", "Person", Tone::Positive, -1, &Screen::ShowUsernameFriendsPanel);
    screen.emailButtonRect = button("EmailButton", "Email", "Mail", Tone::Positive, 0, &Screen::ShowEmailFriendsPanel);
    screen.facebookButton =
        button("FacebookButton", "Facebook", "Globe", Tone::Secondary, 1, &Screen::connectToFacebook);
    screen.activePosition = screen.usernameButtonRect->anchoredPosition;

    // At 950 wide and centred on 245, the panel spans -230 to 720. That is the room of the e-mail
    // and Facebook buttons, so the spot kept in `activePosition` stays clear beside it.
    const auto input = card.group("InputPanel", {950, 116}).x(kButtonPitch / 2);
    screen.inputField = input.field("InputField").size(700, 108).left();
    // The lambda drops the typed text, as the handler's `onSubmit` takes none. Enter and the Add
    // button thus end in the same method.
    screen.inputField->onSubmit = guarded(screen, [&screen](const std::string&) { screen.onSubmit(); });
    input.button("SubmitButton", "Add", Tone::Primary).size(226, 116).right().onClick(screen, &Screen::onSubmit);
    screen.inputPanel = input.hidden();
}

}  // namespace

account::FriendListView addFriendList(const ui::Builder& card, const Vec2& size, float topGap) {
    // List and note share one size and gap, so they lie in the same place. Neither is hidden here:
    // that is left to the holder of the returned view.
    const auto list = card.list("FriendsScrollView", size).top(topGap);
    const auto note = card.group("NoFriendsNote", size).top(topGap);
    note.icon("Icon", "Friends", 150).color(ui::kSand.shaded(0.9f)).y(80);
    note.body("Text", "No friends yet.\nAdd one by name or e-mail.").color(ui::kSoftInk).y(-70);
    return {list.content(), note};
}

void buildAddFriendsScene(World& world) {
    const auto canvas = buildFrontEnd(world);
    auto& screen = world.create("InputHandler").add<Screen>();
    addHeader(canvas, "Add Friends").back.onClick(screen, &Screen::onBackButtonPressed);
    const auto body = addBody(canvas);
    addWaysToAdd(body.card("AddCard", {1520, 190}).top(10), screen);

    const auto card = body.card("FriendsCard", {1520, 650}).top(230);
    card.heading("Title", "Your friends").fontSize(48).left(44).top(20);
    screen.list = addFriendList(card, {1440, 510}, 112);

    const auto close = guarded(screen, &Screen::onInfoPopupClose);
    screen.successInfoPopup = addNotice(canvas, "SuccessInfoPopup", "Request sent",
                                        "You can invite your friend to a match once you have both said yes.", close);
    screen.errorInfoPopup =
        addNotice(canvas, "ErrorInfoPopup", "Could not add",
                  "Check the spelling and your connection. They may also be on your list already.", close);
}

}  // namespace varlo::content
