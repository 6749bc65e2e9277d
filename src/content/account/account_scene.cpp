/*
 * Builds the account scene: a base panel with the player's profile, kit and buttons, a friends
 * panel in the same body, and an e-mail sheet and two notices over the whole canvas. One input
 * handler is created first; the helpers bind their widgets' callbacks to it and store in it the
 * widgets it has to change. The friends panel has a component of its own for its list and detail.
 * The friends panel, the e-mail sheet and the hints start hidden, so the scene opens on the
 * profile.
 */
#include "content/account/screens.h"
#include "content/frontend/front_end.h"
#include "content/frontend/pieces.h"
#include "game/account/screens/account_friends_panel.h"
#include "game/account/screens/account_scene_input_handler.h"

namespace varlo::content {
namespace {

using Screen = account::AccountSceneInputHandler;
using Friends = account::AccountFriendsPanel;
using ui::Builder;
using ui::Tone;

// The left card spans 10 to 880. The two on the right match it: 420 from 10, a gap of 30, then 420
// from 460. In width both panels' pairs add up to 1770 (740 + 1030 and 860 + 910), which keeps
// their gaps equal.
constexpr float kCardHeight = 870;
constexpr float kMargin = 60;
// The name field's placeholder repeats this number, so change both together.
constexpr size_t kLongestName = 23;

/// The picture, level, bar and games of a `ProfileView`, whose objects' names begin with `prefix`.
account::ProfileView addProfile(const Builder& card, const std::string& prefix, float barTop) {
    // `name` is left unset, since the two cards show it differently; each caller fills it in
    // afterwards.
    account::ProfileView view;
    const auto picture = card.portrait(prefix + "ProfileImage", "", 320).top(44);
    view.picture = picture;
    view.level = addLevelStar(picture, "LevelStar", 124, prefix + "Level").at(-128, -112);
    const auto bar = addLevelBar(card, 560).top(barTop);
    // The bar comes with fixed names for its parts. They are looked up by those names first and
    // then renamed, so that "LocalPlayer" gives "LocalPlayerNextLevel" and "Friend" gives
    // "FriendNextLevel".
    bar["LevelProgressForeground"].object().setName(prefix + "LevelProgressForeground");
    bar["LevelText"].object().setName(prefix + "NextLevel");
    view.progress = bar;
    view.games = card.text("GamesPlayed", "", 44).top(barTop + 70);
    return view;
}

/// A speech bubble that points to its left, and goes when it is tapped.
Builder addHint(const Builder& parent, std::string name, std::string text) {
    const auto hint = parent.group(std::move(name), {460, ui::kTouchSize}).popIn();
    // A square turned by 45 degrees, in the bubble's colour, so that the corner sticking out on
    // the left reads as its tip.
    hint.shape("Point", {44, 44}, ui::kInk, 6).left(-14).pivot({0.5f, 0.5f}).rotate(45);
    hint.shape("Bubble", {}, ui::kInk, 26).fill().shadow();
    hint.text("Text", std::move(text), 36).color(kWhite);
    return hint.hidden();
}

void addNameRow(const Builder& card, Screen& screen) {
    constexpr float kTop = 400;
    const auto row = card.shape("UsernameLabel", {640, 104}, ui::kSand, ui::kRound).top(kTop);
    screen.UsernameLabel = row.onClick(screen, &Screen::OnUsernamePressed);
    // The right margin of 104 keeps a long name off the pencil, which takes up 34 + 52 = 86.
    screen.profile.name = row.text("LocalPlayerNameLabel", "", 52).fillWidth(36, 104);
    row.icon("Icon", "Pencil", 52).color(ui::kSoftInk).right(34);

    // Lies over the label's place and starts hidden, so that the name can be edited where it is
    // shown.
    screen.UsernameInputField = card.field("UsernameInputField", "3 to 23 characters").top(kTop + 4).hidden();
    screen.UsernameInputField->characterLimit = kLongestName;
    screen.UsernameInputField->onEndEdit = guarded(screen, &Screen::OnInputSubmit);
}

void addProfileCard(const Builder& panel, Screen& screen) {
    const auto card = panel.card("ProfileCard", {740, kCardHeight}).left(kMargin).top(10);
    // Replaces the whole view, so it must come before `addNameRow`, which sets the view's name;
    // the other way round the name would be lost.
    screen.profile = addProfile(card, "LocalPlayer", 570);
    // The name looked up is the prefix given above plus "ProfileImage"; a new prefix has to be
    // changed here too.
    const auto picture = card["LocalPlayerProfileImage"].onClick(screen, &Screen::onProfileImagePressed);
    picture.shape("Edit", {88, 88}, ui::kSecondary, ui::kRound).border(5).at(124, -112).icon("Icon", "Pencil", 48);
    addNameRow(card, screen);
    card.caption("IDCaption", "Player ID").bottom(84);
    screen.playerIDLabel = card.text("LocalPlayerIDLabel", "", 36).bottom(36);
}

void addEquipmentCard(const Builder& panel, Screen& screen) {
    const auto card = panel.card("EquipmentCard", {1030, 420}).right(kMargin).top(10);
    // Returns the picture inside the well, not the well, because the picture is what the screen
    // changes. "Ball" names the parts "BallWell" and "BallImage" and is also the caption.
    const auto well = [&](const std::string& item, float leftGap) {
        const auto back = card.shape(item + "Well", {290, 340}, ui::kSand, 22).left(leftGap);
        back.caption("Caption", item).bottom(14);
        return back.image(item + "Image", "", {250, 250}).top(18);
    };
    screen.ballImage = well("Ball", 40);
    screen.malletImage = well("Mallet", 354);
    // The wells end at 354 + 290 = 644 of the card's 1030. The middle of what remains is 837,
    // which is 322 right of the card's centre at 515; the title and the store button both stand
    // there.
    card.heading("Title", "Your kit").width(320).x(322).y(80);
    card.button("StoreButton", "Store")
        .size(300, 112)
        .withIcon("Store")
        .at(322, -50)
        .onClick(screen, &Screen::OnGoToStorePressed);
}

void addButtonsCard(const Builder& panel, Screen& screen) {
    const auto card = panel.card("ButtonsCard", {1030, 420}).right(kMargin).top(460);
    // With a width of 460, centres at 245 to either side leave 30 between the columns and 40 to
    // the card's edges. `action` is generic so that any of the screen's methods can be passed.
    const auto button = [&](const char* name, const char* label, const char* icon, Tone tone, Vec2 place, auto action) {
        return card.button(name, label, tone)
            .size(460, 152)
            .withIcon(icon)
            .wrap()
            .at(place.x, place.y)
            .onClick(screen, action);
    };
    button("FriendsButton", "Friends", "Friends", Tone::Primary, {-245, 92}, &Screen::OnFriendsPressed);
    button("AddFriendsButton", "Add Friends", "AddFriend", Tone::Positive, {245, 92}, &Screen::onAddFriendPressed);
    // The screen keeps the texts of this button and the next, while the two above have fixed
    // labels.
    screen.EmailButtonText =
        button("EmailButton", "", "Mail", Tone::Secondary, {-245, -92}, &Screen::OnLinkEmailPressed);
    screen.FacebookButtonText =
        button("FacebookButton", "", "Globe", Tone::Secondary, {245, -92}, &Screen::OnConnectToFacebookPressed);
}

void addBasePanel(const Builder& body, Screen& screen) {
    const auto panel = body.group("BaseInfoPanel");
    screen.baseInfoPanel = panel;
    addProfileCard(panel, screen);
    addEquipmentCard(panel, screen);
    addButtonsCard(panel, screen);
    // Both hints are placed in the panel and not in the card, so they must be moved along with it.
    // The name row is 640 wide in a card that spans 60 to 800, so it ends at 750, and this hint
    // starts just past it at 780. The picture ends at 590, and its hint starts at 630. A tap on
    // either calls the method that hides it.
    screen.profileNamePointer = addHint(panel, "NamePointer", "Tap to choose a name")
                                    .left(780)
                                    .top(414)
                                    .onClick(screen, &Screen::hideNamePointer);
    screen.profilePicturePointer = addHint(panel, "PicturePointer", "Tap to pick a picture")
                                       .left(630)
                                       .top(150)
                                       .onClick(screen, &Screen::hidePicturePicture);
}

void addFriendDetail(const Builder& card, Friends& friends) {
    // Seen when the detail, which fills the whole card, is hidden.
    card.icon("Nobody", "Friends", 240).color(ui::kSand);
    const auto detail = card.shape("FriendDetail", {}, ui::kCream).fill();
    friends.friendDetailPanel = detail;
    // As with the player's own profile, the name is set only after the view has been assigned.
    friends.friendDetail = addProfile(detail, "Friend", 550);
    friends.friendDetail.name = detail.heading("FriendDetailName").fillWidth(40, 40).top(390);
    friends.friendDetailPendingText = detail.caption("FriendDetailPendingText", "Pending").top(470);
    const auto button = [&](const char* name, const char* label, Tone tone, float x, auto action) {
        return detail.button(name, label, tone).x(x).bottom(44).onClick(friends, action);
    };
    friends.friendDetailRejectButton =
        button("RejectFriendButton", "Reject", Tone::Plain, -200, &Friends::onRejectFriendRequestPressed);
    friends.friendDetailAcceptButton =
        button("AcceptFriendButton", "Accept", Tone::Primary, 200, &Friends::onAcceptFriendRequestPressed);
    // Stands in the middle of the row that Reject and Accept share, so the panel keeps all three
    // buttons to choose which are shown.
    friends.friendDetailDeleteButton =
        button("DeleteFriendButton", "Delete", Tone::Danger, 0, &Friends::onDeleteFriendPressed).withIcon("Trash");
}

void addFriendsPanel(const Builder& body, Screen& screen) {
    const auto panel = body.group("FriendsPanel");
    auto& friends = panel.add<Friends>();
    screen.FriendsPanel = friends;
    const auto card = panel.card("FriendsCard", {860, kCardHeight}).left(kMargin).top(10);
    card.heading("Title", "Friends").left(44).top(32);
    // Goes to the screen, not to the friends component, and so does the same as the button on the
    // base panel.
    card.button("AddFriendButton", "Add", Tone::Positive)
        .size(260, 96)
        .withIcon("AddFriend")
        .top(26)
        .right(32)
        .onClick(screen, &Screen::onAddFriendPressed);
    friends.list = addFriendList(card, {796, 700}, 140);
    addFriendDetail(panel.card("DetailCard", {910, kCardHeight}).right(kMargin).top(10), friends);
    // Hidden only once it is complete; the screen holds the component and can bring the panel
    // back.
    panel.hidden();
}

void addEmailPanel(const Builder& canvas, Screen& screen) {
    // A child of the canvas and not of the body, so it is independent of which panel is showing.
    const auto sheet = canvas.popup("AddEmailPanel");
    const auto card = sheet.card("Background", {1040, 740}).popIn();
    screen.emailPanelTitle = card.heading("Title", "").top(40);
    screen.emailPanelHint = card.body("Hint", "").fontSize(34).color(ui::kSoftInk).height(110).top(130);
    screen.emailText = card.field("EmailField", "E-mail address").width(860).top(270);
    screen.emailPasswordText = addPasswordField(card, guarded(screen, &Screen::onSubmitEmailPressed)).top(394);
    // Submitting the address moves on to the password, and submitting the password sends the form,
    // as the button does.
    screen.emailText->onSubmit = guarded(screen, [&screen](const std::string&) { screen.emailPasswordText->focus(); });
    screen.inputFieldErrorColor = Color::hex(0xFFD9DA);
    card.button("CancelEmailButton", "Cancel", Tone::Plain).x(-200).bottom(56).onClick(screen, &Screen::hideEmailPanel);
    const auto submit = card.button("SubmitEmailButton", "", Tone::Primary)
                            .x(200)
                            .bottom(56)
                            .onClick(screen, &Screen::onSubmitEmailPressed);
    // One builder fills two fields: the button itself and the text on it.
    screen.submitEmailButton = submit;
    screen.submitEmailText = submit;
    screen.AddEmailPanel = sheet.hidden();
}

}  // namespace

void buildAccountScene(World& world) {
    const auto canvas = buildFrontEnd(world);
    // Every callback below refers to this component, so it is created before the widgets.
    auto& screen = world.create("InputHandler").add<Screen>();
    addHeader(canvas, "Account").back.onClick(screen, &Screen::onBackButtonPressed);
    const auto body = addBody(canvas);
    addBasePanel(body, screen);
    addFriendsPanel(body, screen);
    addEmailPanel(canvas, screen);

    const auto emailError =
        addNotice(canvas, "EmailErrorPanel", "E-mail", "", guarded(screen, &Screen::hideEmailErrorPopup));
    screen.EmailErrorPanel = emailError;
    // The notice's text is found by its name, so that the screen can put its own message there
    // before showing it.
    screen.EmailErrorMessageText = emailError["Message"];
    const auto error = addNotice(canvas, "ErrorPopup", "Account", "", guarded(screen, &Screen::hideErrorPopup));
    screen.ErrorPopup = error;
    screen.ErrorPopupText = error["Message"];
}

}  // namespace varlo::content
