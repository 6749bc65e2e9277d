/*
 * Builds the home scene in code around one controller, `home`: the helpers put the menu, course
 * picker and popups on the canvas and hand the controller references to the parts it works with.
 * Clicks travel the other way, as member functions bound to that controller, so it has to exist
 * before the parts do. Several panels are built hidden and wait to be shown. The ticket badges
 * depend on build order, because a new one is set up by whether the controller's list already
 * holds another. Debug controls exist only when the configuration enables them.
 */
#include "content/frontend/front_end.h"
#include "content/frontend/pieces.h"
#include "content/online/online.h"
#include "content/shell/home/home_parts.h"
#include "content/shell/shell_screens.h"
#include "game/configuration.h"
#include "game/match/records/level_info.h"
#include "game/net/lobby/match_list.h"
#include "game/shell/home/home_decorations.h"
#include "game/shell/home/home_player_card.h"
#include "game/shell/home/home_scene_input_handler.h"
#include "game/shell/home/reminder_banner.h"
#include "game/shell/widgets/popup_queue.h"
#include "game/shell/widgets/ticket_available_animator.h"

namespace varlo::content {
namespace {

using Home = shell::HomeSceneInputHandler;
using ui::Builder;
using ui::Tone;

// The player card and the pointer below it both start at this left edge. The pointer's tip lines
// up with the portrait only as long as they share it.
constexpr float kMargin = 36;

// The caption is a child of the icon and hangs below it: 6 above the icon, 100 of icon and 42 of
// overhang end at 148, just inside the well's height of 152. The well is returned rather than the
// icon, so that the caller can place the whole block and still look the icon up by `name`.
Builder addEquipment(const Builder& card, std::string name) {
    const auto well = card.shape("Well", {220, 152}, ui::kSand, 20);
    const auto icon = well.image(std::move(name), "", {100, 100}).top(6);
    icon.text("Caption", "", 30).width(212).bottom(-42);
    return well;
}

// Fills in the controller's `HomePlayerCard` as it lays out the card, so a part that is renamed or
// replaced here must still be assigned to its field. Clicking anywhere on the panel itself opens
// the account scene.
void addPlayerCard(const Builder& menu, Home& home) {
    const auto panel =
        menu.card("LocalPlayerInfoPanel", {1058, 180}).top(28).left(kMargin).onClick(home, &Home::loadAccountScene);
    // A reference, because the assignments below must reach the component on the panel and not a
    // copy of it.
    auto& card = panel.add<shell::HomePlayerCard>();
    home.playerCard = card;
    card.picture = panel.portrait("ProfilePicture", "", 148).left(18);
    // At 112 from the left the star overlaps the portrait, which spans 18 to 166.
    card.level = addLevelStar(panel, "LevelInfo").left(112).bottom(6);
    card.name = panel.text("PlayerName", "", 46).width(386).left(190).top(14);
    card.gamesPlayed = panel.caption("GamesPlayed").width(386).left(190).top(70);
    card.levelBar = addLevelBar(panel, 356).left(190).bottom(24);

    // The offsets from the right keep the columns apart. On a card 1058 wide this well spans 594
    // to 814 and the mallet's spans 824 to 1044, while the name ends at 190 + 386 = 576. Widening
    // the texts or the wells uses up those gaps.
    const auto ball = addEquipment(panel, "BallIcon").right(244);
    card.ballIcon = ball["BallIcon"];
    card.ballName = ball;
    const auto mallet = addEquipment(panel, "MalletIcon").right(14);
    card.malletIcon = mallet["MalletIcon"];
    card.malletName = mallet;

    // The top of 232 is the card's top of 28, its height of 180 and a gap of 24, so moving or
    // resizing the card means changing this too.
    const auto pointer = menu.group("ProfilePicturePointer", {470, 110}).top(232).left(kMargin).hidden();
    // A square turned by 45 degrees makes the arrow head. Its offset of 92 is the middle of the
    // portrait above, 18 + 148 / 2.
    pointer.shape("Tip", {44, 44}, ui::kPrimary, 6).rotate(45).anchor({0, 1}, {92, 0});
    pointer.shape("Bubble", {}, ui::kPrimary)
        .fill()
        .body("Text", "Tap your card for more pictures and a name!")
        .fill(14)
        .fontSize(32);
    // The click handler goes on the whole pointer, tip and bubble together, and the same object
    // carries the animator.
    pointer.onClick(home, &Home::hideProfileInfoPointer).add<shell::TicketAvailableAnimator>();
    home.profilePicturePointer = pointer;
}

// Adds a hidden badge to the button's top right corner and records it in the controller's list.
// The offsets scale with the badge: a size of 120 moves it by -30 and -15. It returns the button,
// not the badge, so that a chained `onClick` lands on the button.
Builder addTicketBadge(const Builder& button, Home& home, float size) {
    const auto badge =
        button.icon("TicketAvailable", "GoldTicket", size).anchor({1, 1}, {-size / 4, -size / 8}).hidden();
    // This has to be read before the badge joins the list below. The first badge gets false and
    // later ones get true, so the play button's badge and the calendar's differ.
    badge.add<shell::TicketAvailableAnimator>().swapped = !home.ticketAvailableNots.empty();
    home.ticketAvailableNots.emplace_back(badge.object());
    return button;
}

// The row is as tall as its largest button, 170. Together the buttons take 480 + 680 + 480 plus
// two gaps of 40, which is 1720 across.
void addPlayButtons(const Builder& menu, Home& home) {
    const auto row = menu.row("PlayButtons", 40).height(170).bottom(52);
    const auto add = [&](std::string name, std::string label, const char* icon, Tone tone, const Vec2& size) {
        const auto button = row.button(std::move(name), std::move(label), tone).size(size.x, size.y).withIcon(icon);
        // The label scales with the button: a height of 170 gives 71.4 and a height of 128 gives
        // about 53.8. The animator goes on the text child, not on the button.
        button.fontSize(size.y * 0.42f)["Text"].add<shell::HomeButtonTextAnimator>();
        return button;
    };
    add("SoloButton", "Solo", "Flag", Tone::Secondary, {480, 128}).onClick(home, &Home::onSoloPressed);
    addTicketBadge(add("PublicButton", "Play Online", "Play", Tone::Primary, {680, 170}), home, 120)
        .onClick(home, &Home::onPublicPressed);
    // The longer label needs a smaller size than `add` chose, so this call must come after it to
    // replace the 53.8 with 48.
    add("PrivateButton", "With Friends", "Friends", Tone::Secondary, {480, 128})
        .fontSize(48)
        .onClick(home, &Home::onPrivatePressed);
}

// The gap of 76 between buttons leaves room for the labels, which hang 52 below their buttons. The
// calendar button receives the second ticket badge, after the one made in `addPlayButtons`.
void addShortcuts(const Builder& menu, Home& home) {
    const auto left = menu.column("LeftShortcuts", 76).width(220).left(10).y(-30);
    const auto right = menu.column("RightShortcuts", 76).width(220).right(10).y(-30);
    const auto add = [](const Builder& column, std::string name, const char* label, const char* icon, Tone tone) {
        const auto button = column.iconButton(std::move(name), icon, tone, 132);
        button.label("Label", label, 38).width(220).bottom(-52);
        return button;
    };
    add(left, "AddFriendsButton", "Friends", "AddFriend", Tone::Plain).onClick(home, &Home::loadAddFriendsScene);
    add(left, "InfoButton", "Info", "Gear", Tone::Plain).onClick(home, &Home::loadInfoScene);
    add(right, "StoreButton", "Store", "Store", Tone::Danger).onClick(home, &Home::loadStoreScene);
    // The trailing `false` is bound now and passed to `showCalendar` when the button is clicked.
    addTicketBadge(add(right, "CalendarButton", "Calendar", "Calendar", Tone::Plain), home, 76)
        .onClick(home, &Home::showCalendar, false);
}

void addCoursePicker(const Builder& canvas, Home& home) {
    const auto picker = canvas.group("LevelSelection").hidden();
    // A card reports only its index, which is turned into a course ID here. The cards must
    // therefore come in the order of `courseIDs`, and an index beyond its end fails in `at`
    // instead of reading past the list.
    const auto pick =
        guarded(home, [&home](int index) { home.onLevelSelected(std::string{match::LevelInfo::courseIDs.at(index)}); });
    addCourseCards(addBody(picker).popIn(), {.size = {430, 390}, .showsPrices = false, .onPick = pick});
    addHeader(picker, "Solo: pick a course").back.onClick(home, &Home::onBackButtonPressed);
    // The controller gets the whole group, header included, so that showing or hiding the picker
    // takes one object.
    home.levelSelectionScene = picker;
}

// Returns the popup still visible, and `buildHomeScene` hides it as it stores it. The picture
// panel works the same way.
Builder addFreeCoinsPanel(const Builder& popups, Home& home) {
    const auto popup = popups.popup("FreeCoinsPanel");
    const auto card = popup.card("Background", {900, 720}).popIn();
    card.icon("Coins", "Coins", 230).top(44);
    card.heading("Title", "Free coins!").top(290);
    card.body("Message", "Finish your first online match and you earn coins, win or lose.").top(370);
    card.button("CloseFreeCoinsButton", "Great!", Tone::Primary).bottom(52).onClick(home, &Home::hideFreeCoinsPanel);
    return popup;
}

// Both portraits call one handler and differ only in the bound flag, false for the female picture
// and true for the male one. Centres at -215 and 215 with a width of 340 leave a gap of 90 between
// them.
Builder addPicturePanel(const Builder& popups, Home& home) {
    const auto popup = popups.popup("DefaultProfilePicPanel");
    const auto card = popup.card("Background", {1000, 660}).popIn();
    card.heading("Title", "Welcome! Pick your look").top(48);
    card.portrait("FemaleButton", "ProfilePictures/DefaultFemale", 340)
        .shadow()
        .at(-215, -10)
        .onClick(home, &Home::setDefaultProfilePicture, false);
    card.portrait("MaleButton", "ProfilePictures/DefaultMale", 340)
        .shadow()
        .at(215, -10)
        .onClick(home, &Home::setDefaultProfilePicture, true);
    card.caption("Hint", "You can change it at any time.").bottom(52);
    return popup;
}

// The button that opens the panel belongs to the menu and disappears with it, while the panel
// itself sits among the popups.
void addDebugControls(const Builder& menu, const Builder& popups, Home& home) {
    const auto popup = popups.popup("DebugPanel").hidden();
    const auto items = popup.card("Background", {800, 900}).column("Items", 14);
    items.button("AddCoinsButton", "Add 1000 coins").width(560).onClick(home, &Home::addCoinsToUser, 1000);
    items.button("ResetPurchasesButton", "Reset purchases", Tone::Danger)
        .width(560)
        .onClick(home, &Home::resetPurchases);
    items.button("TutorialButton", "Play the tutorial").width(560).onClick(home, &Home::toggleDebugMenu);
    items.caption("MusicLabel", "Music");
    // The slider must be stored before the next line reaches through the field to set its
    // callback. The callback drops the new value, so the controller has to read it from the slider
    // it holds.
    home.musicSlider = items.slider("MusicSlider");
    home.musicSlider->onValueChanged = guarded(home, [&home](float) { home.onSliderValueChanged(); });
    items.caption("EffectsLabel", "Effects");
    home.seSlider = items.slider("EffectsSlider");
    home.seSlider->onValueChanged = guarded(home, [&home](float) { home.onSESliderValueChanged(); });
    // `popup` is captured by value, because this local builder is gone by the time anyone clicks.
    items.button("CloseDebugButton", "Close", Tone::Plain).onClick([popup] { popup.hidden(); });
    menu.iconButton("DebugButton", "Bug", Tone::Plain, 96).top(140).right(kMargin).onClick([popup] {
        popup.object().setActive(true);
    });
}

void addReminderBanner(World& world) {
    // The banner has its own canvas, apart from the menu and the popups, so hiding either of those
    // leaves it alone.
    const auto canvas = Builder::canvas(world, "Reminders", 40);
    // One line, to fit above the calendar, which opens at the same time.
    const auto banner = canvas.shape("ReminderBanner", {1240, 80}, ui::kInk, ui::kRound).shadow().top(10).hidden();
    banner.icon("Icon", "GoldTicket", 68).left(32);
    // The script sits on the canvas and not on the banner. The banner starts hidden, and a script
    // on it would be switched off along with it.
    auto& reminders = canvas.add<shell::ReminderBanner>();
    reminders.banner = banner;
    // The title spans 116 to 486, and the message starts at 500.
    reminders.title = banner.text("Title", "", 40).color(ui::kCoin).width(370).left(116);
    reminders.message = banner.text("Message", "", 36).color(kWhite).left(500);
}

}  // namespace

void buildHomeScene(World& world) {
    const auto canvas = buildFrontEnd(world);
    auto& home = world.create(Home::kObjectName).add<Home>();

    // Menu, picker and popups are sibling groups, so the menu can be hidden without taking the
    // others with it.
    const auto menu = canvas.group("Menu");
    // Comes before `addShortcuts`, so that the play button's badge is the first in the list.
    addPlayButtons(menu, home);
    addShortcuts(menu, home);
    addPlayerCard(menu, home);
    addBalances(menu);
    addCoursePicker(canvas, home);
    // The title stands in the world, not on the canvas, so hiding the menu would leave it in view.
    // It is listed here to disappear with the menu.
    home.hiddenByCoursePicker = {menu.object(), buildTitle(world)};

    const auto popups = canvas.group("Popups");
    // The queue sits on the group that is the parent of the popups below.
    popups.add<shell::PopupQueue>();
    home.calendarPanel = popups.popup("CalendarPanel").hidden();
    buildCalendar(*home.calendarPanel);
    home.gamesInPlay = addMatchListPanel(popups, guarded(home, &Home::onJoinGamePressed),
                                         guarded(home, &Home::onNoThanksPressedFromGamesInPlay));
    home.gamesInPlayPanel = home.gamesInPlay->object();
    home.freeCoinsPanel = addFreeCoinsPanel(popups, home).hidden();
    home.defaultProfilePicPanel = addPicturePanel(popups, home).hidden();
    // Added after the other popups, and only if enabled. Otherwise neither the panel nor its
    // button exists.
    if (home.service<Configuration>().debugEnabled) addDebugControls(menu, popups, home);
    addReminderBanner(world);
}

}  // namespace varlo::content
