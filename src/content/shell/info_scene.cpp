/*
 * Builds the info scene from two cards, the rules of the game on the left and the settings on the
 * right. The rules are fixed text, while the settings are wired to an input handler, which
 * receives the parts of the sound and music switches and the clicks on the links. The handler
 * therefore has to be created before the settings card is filled.
 */
#include "content/frontend/front_end.h"
#include "content/shell/shell_screens.h"
#include "engine/device/platform.h"
#include "game/configuration.h"
#include "game/shell/info/info_scene_input_handler.h"

namespace varlo::content {
namespace {

using Handler = shell::InfoSceneInputHandler;

// Lays out one line per entry of the table. Four lines of 136 and three gaps of 20 take 604 below
// the top of 140, which ends at 744 in a card 860 high, so a fifth line of 156 would no longer
// fit.
void addRules(const ui::Builder& card) {
    struct Rule {
        const char* icon;
        Color color;
        const char* text;
    };
    constexpr Rule kRules[] = {
        {"Mallet", ui::kPrimary, "Touch your ball, pull back for power, slide sideways to aim, and let go."},
        {"Flag", ui::kLawn, "Pass the hoops in order. The first ball to hit the last stake wins."},
        {"Star", ui::kSecondary, "Every hoop you pass earns you another shot."},
        {"Shield", ui::kDanger, "Roll over a platform to pick up a mine, a boot or a sledgehammer."}};

    card.heading("Title", "How to play").top(40);
    const auto rules = card.column("Rules", 20).fill(48).top(140);
    for (const Rule& rule : kRules) {
        const auto line = rules.group("Rule").height(136);
        line.shape("Badge", {108, 108}, rule.color, ui::kRound).left().icon("Icon", rule.icon, 64);
        // The text starts at 140, which clears the badge of 108 by 32.
        line.body("Text", rule.text).fill().left(140);
    }
}

// Collects what the handler needs to show either state. The `kind` serves as both the visible name
// and the picture name: "Sound" gives "Icons/Sound" for on and "Icons/SoundOff" for off, so a new
// kind needs both pictures.
Handler::Switch addSwitch(const ui::Builder& button, const std::string& kind) {
    // "On" is only the text it is built with. The handler holds this label so that it can change
    // it.
    const auto state = button.text("State", "On", 36).width(240).bottom(-48);
    button.text("Name", kind, 44).width(240).top(-60);
    return {button, button["Icon"], state, "Icons/" + kind, "Icons/" + kind + "Off"};
}

void addSettings(const ui::Builder& card, Handler& handler) {
    card.heading("Title", "Settings").top(40);
    const auto items = card.column("Items", 10).fillHeight(120, 16);
    // The texts hang outside the buttons, 60 above and 48 below. With the button's 136 that makes
    // 244, which is why the row is 246 high.
    const auto switches = items.row("Switches", 130).height(246);
    const auto switchButton = [&](const std::string& kind) {
        return switches.iconButton(kind + "Button", kind, ui::Tone::Positive, 136);
    };
    handler.soundSwitch = addSwitch(switchButton("Sound").onClick(handler, &Handler::OnSoundButtonPressed), "Sound");
    handler.musicSwitch = addSwitch(switchButton("Music").onClick(handler, &Handler::OnMusicButtonPressed), "Music");

    const auto& links = handler.service<Configuration>();
    const auto offer = [&](const std::string& address, const char* name, const char* label, const char* icon,
                           void (Handler::*open)()) {
        // A link without an address gets no button, and since the buttons are stacked in a column,
        // the rest follow on without a hole.
        if (!address.empty()) items.button(name, label).size(540, ui::kTouchSize).withIcon(icon).onClick(handler, open);
    };
    offer(links.feedbackAddress, "FeedbackButton", "Send feedback", "Mail", &Handler::OnSendFeedbackPressed);
    offer(links.privacyPage, "PrivacyButton", "Privacy policy", "Lock", &Handler::OnViewPrivacyPolicyPressed);
    offer(links.firstSocialPage, "FirstSocialButton", "Our community", "Heart", &Handler::OnFacebookButtonPressed);
    offer(links.secondSocialPage, "SecondSocialButton", "Latest news", "Chat", &Handler::OnTwitterButtonPressed);
    items.caption("Version", "Varlo Zelkin " + handler.service<device::DeviceInfo>().appVersion);
}

}  // namespace

void buildInfoScene(World& world) {
    const auto canvas = buildFrontEnd(world);
    // Made before the cards, since the switches and links bind to it.
    auto& handler = world.create("InputHandler").add<Handler>();
    const auto body = addBody(canvas);
    addRules(body.card("HowToPlay", {1040, 860}).left(80).y(14));
    addSettings(body.card("Settings", {680, 860}).right(80).y(14), handler);
    addHeader(canvas, "Info").back.onClick(handler, &Handler::onBackButtonPressed);
}

}  // namespace varlo::content
