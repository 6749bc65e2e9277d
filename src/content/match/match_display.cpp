/*
 * Builds the screen of a running match: joysticks, score, attack buttons, corner buttons and the
 * exit menu, along with templates for attack popups and reward gems. addMatchDisplay creates the
 * canvas and a MatchDisplay on it, and each helper stores its widgets in that display's fields,
 * through which they are shown and hidden later. Button presses go either to the display or to the
 * GameController. Many panels start hidden and wait for the match to call for them.
 */
#include "game/match/display/match_display.h"

#include "content/match/match_screens.h"
#include "game/match/attacks/attacks.h"
#include "game/match/attacks/placement.h"
#include "game/match/display/attack_popup_controller.h"
#include "game/match/display/joysticks.h"
#include "game/match/display/reward_gems.h"
#include "game/match/game_controller.h"

namespace varlo::content {
namespace {

using match::GameController;
using match::JoystickController;
using match::MatchDisplay;
using ui::Builder;
using ui::Tone;

// Names the template both where it is registered and where the gem controller is told what to
// create.
constexpr const char* kRewardGem = "GameSceneUI/GemSprite";

// The attack's name also completes the name of its popup template and selects its picture, so it
// has to be one of the names in match.
struct AttackCaption {
    std::string_view attack;
    const char* title;
    const char* hint;
};

constexpr std::array kAttackCaptions{
    AttackCaption{match::kMineAttack, "Mine!", "Hide it in a rival's way"},
    AttackCaption{match::kBootAttack, "Boot!", "Kick a rival's ball away"},
    AttackCaption{match::kReverseMineAttack, "Reverse Mine!", "Send a rival back"},
    AttackCaption{match::kSledgeHammerAttack, "Sledgehammer!", "Drive a rival into the ground"},
};

/// It lets touches through, since the next stroke may begin while it shows.
void buildAttackPopup(const Builder& popup, const AttackCaption& caption) {
    popup.size(760, 200).y(200);
    popup.shape("Background", {760, 200}, ui::kCream).shadow();
    popup.image("Picture", match::attackImage(caption.attack), {170, 170}).left(24);
    // The controller is given the title's text, not the hint's.
    popup.add<match::AttackPopupController>().textRect = popup.text("Text", caption.title, 64).width(470).at(90, 30);
    popup.caption("Hint", caption.hint).width(520).at(90, -44);
}

/// The camera keeps the attack in the middle of the screen, so that is where a joystick is centred: dragging the mine
/// itself moves it. Its rectangle is far larger than its ring, for fine steps near the middle.
JoystickController& addJoystick(const Builder& panel, std::string name, int id, std::string_view picture) {
    // The square's side is twice the reference height, so from its centre a finger can move a full
    // screen height in any direction.
    const Builder joystick = panel.group(std::move(name), Vec2{2 * ui::kReferenceSize.y});
    joystick.image("Ring", picture, {460, 460});
    return joystick.add<JoystickController>(id);
}

void addJoysticks(MatchDisplay& display, const Builder& canvas) {
    const Builder panel = canvas.group("JoystickPanel");
    auto& handler = panel.add<match::JoystickPanelHandler>();
    // Both joysticks have the same size and centre, so they lie on top of each other. The id tells
    // them apart, and the handler holds both.
    handler.joystickPosition = addJoystick(panel, "JoystickPosition", JoystickController::kPosition, "Match/MoveRing");
    handler.joystickRotate = addJoystick(panel, "JoystickRotate", JoystickController::kRotation, "Match/TurnRing");
    display.joystickHandler = handler;
}

void addScorePanel(MatchDisplay& display, const Builder& canvas) {
    const Builder panel = canvas.shape("ScorePanel", {400, 140}, ui::kGlass).top(kCornerGap).right(170).hidden();
    // Builds one column, a caption with a figure below it, and returns the figure so that its text
    // can be set later. At 180 wide and centred on -95 and 95, the two columns leave 10 between
    // them inside the panel's 400.
    const auto figure = [&](std::string name, const std::string& caption, float x) {
        panel.text(caption, caption, 30).color(ui::kCream).width(180).at(x, 40);
        return panel.text(std::move(name), "", 68).color(kWhite).width(180).at(x, -20);
    };
    display.scorePanel = panel;
    display.currentScoreText = figure("CurrentScoreText", "Strokes", -95);
    display.bestScoreText = figure("BestScoreText", "Best", 95).color(ui::kCoin);
}

void addAttackButtons(GameController& game, MatchDisplay& display, const Builder& canvas) {
    // The holder and the button are separate objects of the same size, and the display keeps both.
    // Only the holder is hidden here, which hides the button with it.
    const Builder holder = canvas.group("AttackButtonHolder", {230, 250}).bottom(kCornerGap).right(40).hidden();
    const Builder attack = holder.group("AttackButton", {230, 250});
    // attacks() is called when the button is pressed and not while the display is being built. The
    // placement button below does the same.
    attack.onClick(guarded(game, [&game] { game.attacks().toggleAttackMenu(); }));
    attack.shape("Disc", {210, 210}, ui::kCream, ui::kRound).border(12, ui::kPrimary).shadow().top();
    display.attackPicture = attack.image("Picture", "", {140, 140}).top(28);
    attack.shape("Tag", {200, 62}, ui::kPrimary, ui::kRound).bottom().text("Text", "Attack", 38);
    display.attackButtonHolder = holder;
    display.attackButton = attack;

    const Builder place = canvas.button("PlaceAttackButton", "Place", Tone::Primary).size(300, 130).fontSize(56);
    place.bottom(48).right(40).pivot(Vec2{0.5f}).hidden();
    display.placeAttackButton = place.onClick(guarded(game, [&game] { game.placement().onPlaceAttackPressed(); }));
    // The same button fills two fields: the one above takes the button and this one its text.
    display.placeAttackButtonText = place;
}

}  // namespace

void addDisplayTemplates(Library& library) {
    library.addTemplate(kRewardGem, [](GameObject& object) {
        const Builder gem = Builder{object}.size(64, 64);
        gem.add<ui::Image>().setPicture("Match/Gem");
        gem.add<match::GemSpriteController>();
    });
    // The lambda keeps a reference to the caption. That holds because the table is a constant at
    // namespace scope and outlives the library's use of it; a local table would not do.
    for (const AttackCaption& caption : kAttackCaptions)
        library.addTemplate(std::string{"GameSceneUI/AttackPopup"}.append(caption.attack),
                            [&caption](GameObject& popup) { buildAttackPopup(popup, caption); });
}

Builder addMatchDisplay(GameController& game) {
    const Builder canvas = Builder::canvas(game.world());
    auto& display = canvas.add<MatchDisplay>();
    // Stored before the helpers run. The camera controller is read from the game in the next step,
    // so it must have been set by then.
    game.display = display;
    display.cameraController = game.cameraController;
    // This controller sits on the game's object and not on the canvas, so it is told which canvas
    // the gems belong to.
    auto& gems = game.object().add<match::GemAddingController>();
    gems.gemSpritePrefab = kRewardGem;
    gems.mainCanvas = canvas;

    addJoysticks(display, canvas);
    addScorePanel(display, canvas);
    addAttackButtons(game, display, canvas);
    // The players' panels stay bright above it, to be chosen.
    const Builder fade = canvas.popup("FadePanel").hidden();
    fade.icon("Pointer", "Up", 96).top(290);
    fade.label("Hint", "Tap a rival whose ball has left the tee").top(390);
    display.fadePanel = fade;
    display.currentPlayerNameText = canvas.label("CurrentPlayerNameText", "", 60).width(1160).bottom(44);

    display.exitButton = canvas.iconButton("ExitButton", "Exit", Tone::Plain)
                             .top(kCornerGap)
                             .left(kCornerGap)
                             .onClick(display, &MatchDisplay::showExitMenu);
    // Shares its corner with the exit button and so starts hidden. It leaves at once, while the
    // exit button first opens the menu that asks.
    display.backButton = canvas.iconButton("BackButton", "Back")
                             .top(kCornerGap)
                             .left(kCornerGap)
                             .onClick(game, &GameController::onLeavePress)
                             .hidden();
    display.mapButton = canvas.iconButton("MapButton", "Map")
                            .top(kCornerGap)
                            .right(kCornerGap)
                            .onClick(display, &MatchDisplay::showMap);
    // Added after FadePanel so that the players' panels lie above it. Created earlier, they would
    // be dimmed and covered just when one has to be tapped.
    canvas.group("PlayerInfoPanel");
    return canvas;
}

// Needs game.display, so it runs after addMatchDisplay. Leaving calls the same handler as the back
// button, and staying only hides the menu again.
void addExitMenu(GameController& game, const Builder& canvas) {
    const Builder menu = canvas.popup("ExitMenu").hidden();
    const Builder card = menu.card("Background", {920, 460}).popIn();
    card.heading("Title", "Leave the match?").top(52);
    card.body("Message", "You will not be able to come back to it.").y(10);
    card.button("LeaveButton", "Leave", Tone::Danger).bottom(48).x(-200).onClick(game, &GameController::onLeavePress);
    card.button("StayButton", "Keep playing", Tone::Primary)
        .bottom(48)
        .x(200)
        .onClick(*game.display, &MatchDisplay::hideExitMenu);
    game.display->exitMenu = menu;
}

}  // namespace varlo::content
