/*
 * Builds the panels that teach a new player, plus a looping finger that shows the stroke.
 * addTutorial creates the handler on an object of its own, links it and the game controller both
 * ways, then stores the panels in it. The text panels start hidden, and nothing here decides when
 * one appears.
 */
#include "content/match/match_screens.h"
#include "engine/core/animator.h"
#include "game/match/attacks/attack_kinds.h"
#include "game/match/display/match_display.h"
#include "game/match/game_controller.h"
#include "game/match/tutorial/onboarding_handler.h"

// No panel here stops a touch: the player aims, and turns the pages, straight through them.
namespace varlo::content {
namespace {

using ui::Builder;

// The returned panel is the hidden parent, while the TutorialTextHandler sits on its "Background"
// child. Callers add their texts to the panel, beside that background.
Builder addBox(const Builder& canvas, std::string name, const Vec2& size) {
    const Builder panel = canvas.group(std::move(name), size).bottom(44).hidden();
    panel.shape("Background", size, ui::kCream).shadow().add<match::TutorialTextHandler>();
    return panel;
}

/// In a corner, clear of the stroke.
Builder addPrompt(const Builder& canvas, std::string name, std::string title, std::string text) {
    const Builder panel = addBox(canvas, std::move(name), {680, 250}).left(44);
    panel.text("Title", std::move(title), 52).top(24);
    panel.body("Text", std::move(text)).fontSize(36).size(610, 130).bottom(24);
    return panel;
}

Builder addPage(const Builder& canvas, std::string name, std::string title, std::string text,
                const std::vector<std::string>& pictures) {
    constexpr float kPicture = 170;
    const Builder panel = addBox(canvas, std::move(name), {1440, 300});
    // The running left edge grows by 194 per picture, so the text starts at 230 after one picture,
    // at 424 after two and at 36 with none.
    float left = 36;
    for (const std::string& picture : pictures) {
        panel.image("Picture", picture, Vec2{kPicture}).left(left);
        left += kPicture + 24;
    }
    panel.text("Title", std::move(title), 52).fillWidth(0, 36).left(left).top(22);
    panel.body("Text", std::move(text)).fontSize(36).height(110).fillWidth(left, 36).y(-8).align(ui::Align::Left);
    panel.caption("Hint", "Tap to continue").width(400).right(36).bottom(16);
    return panel;
}

/// A finger comes down on the ball, pulls back and lets go.
void addTouchAnimation(match::OnboardingHandler& handler, const Builder& canvas) {
    // A fraction of the canvas, so the point follows the screen's size: on a canvas 1000 high it
    // lies 383 from the bottom.
    constexpr Vec2 kBallOnScreen{0.5f, 0.383f};
    const Builder finger = canvas.group("TouchAnimation", {0, 0}).anchor(kBallOnScreen);
    finger.shape("Touch", {110, 110}, kWhite.withAlpha(0.3f), ui::kRound).border(6);
    finger.image("Finger", "Match/Finger", {190, 190}).at(22, -86);
    // The lambda outlives this function inside the animator, so it holds a reference to the
    // finger's rect and not to the local builder. The finger must exist for as long as the
    // animation can run.
    const auto pull = [&rect = finger.rect()](float t) {
        // The finger rests for the first quarter, sinks 220 units until t reaches 0.75 and then
        // holds. At t 0.5 it is halfway, at -110.
        rect.anchoredPosition.y = -220 * ease::inOut(clamp01((t - 0.25f) / 0.5f));
        // Fades in over the first 0.12 and out over the last 0.12. Opacity is 0 at both ends, so
        // the jump from -220 back to 0 isn't seen when the loop restarts.
        rect.opacity = clamp01(std::min(t, 1 - t) / 0.12f);
    };
    handler.touchAnimation = finger;
    handler.canvasAnimator = canvas.add<Animator>()
                                 .define("TouchAnimationStart", {.duration = 2.2f, .apply = pull, .loops = true})
                                 .define("Idle", {.duration = 1, .apply = [](float) {}});
}

}  // namespace

void addTutorial(match::GameController& game, const Builder& canvas) {
    using match::attackImage;
    auto& handler = game.world().create("OnboardingHandler").add<match::OnboardingHandler>();
    handler.gameController = game;
    game.onboardingHandler = handler;
    addTouchAnimation(handler, canvas);

    handler.grabBallPromptPanel = addPrompt(canvas, "GrabBallPromptPanel", "Grab the ball",
                                            "Touch it and pull back. The farther you pull, the harder you hit.");
    // Takes the same corner as the prompt before it, so only one of the two can be read at a time.
    handler.wicketPromptPanel = addPrompt(canvas, "WicketPromptPanel", "Through the wicket",
                                          "Drag sideways to aim at the glowing gem, then let go to swing.");
    handler.attackExplanationPanel =
        addPage(canvas, "AttackExplanationPanel", "Nice shot!",
                "Each wicket earns another shot. Against rivals, so does rolling over a platform like this one, which "
                "also gives you an attack.",
                {"Match/Gem"});
    handler.attackExplanationPanel1 = addPage(
        canvas, "AttackExplanationPanel1", "Mines",
        "Your rivals cannot see them. A mine blasts a ball away, and a reverse mine throws it where you choose.",
        {attackImage(match::kMineAttack), attackImage(match::kReverseMineAttack)});
    handler.attackExplanationPanel2 =
        addPage(canvas, "AttackExplanationPanel2", "Boot and sledgehammer",
                "Kick a rival's ball off its line, or drive it into the ground so that they lose a turn.",
                {attackImage(match::kBootAttack), attackImage(match::kSledgeHammerAttack)});
    handler.gamePointPanel =
        addPage(canvas, "GamePointPanel", "Race to the end",
                "Pass the wickets in order, then hit the last stake. The first to get there wins!", {"Icons/Trophy"});
}

}  // namespace varlo::content
