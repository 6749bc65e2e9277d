/*
 * Builds the sheet that closes a match: two banners, the earnings, a card for each seat and a
 * prompt about notifications. The sheet gets its PostGamePanelHandler first, because the helpers
 * either write into that handler or return widgets for it, and the buttons call it back. The
 * finished handler goes to the game controller at the end.
 */
#include "content/chat/chat.h"
#include "content/match/match_screens.h"
#include "game/match/game_controller.h"
#include "game/match/results/post_game_panel_handler.h"

namespace varlo::content {
namespace {

using match::PostGamePanelHandler;
using ui::Builder;
using ui::Tone;

// The result uses designated initialisers, so the entries must keep the order in which Card
// declares its fields. No position is set, so the cards of different seats start in the same
// place.
PostGamePanelHandler::Card addCard(const Builder& cards, int seat) {
    const Builder root = cards.group("Player" + std::to_string(seat) + "Panel", {430, 430});
    const Builder info = root.shape("Info", {400, 430}, kWhite).shadow();
    // The face covers the lowest 262 of the card's 430 units, so it begins 168 from the top. The
    // cell ends at 216 and overlaps it by 48, which is why the name starts at 52 inside the face.
    const Builder face = info.shape("Face", {376, 250}, ui::kCream, 20).bottom(12);
    const Builder cell = info.shape("Cell", {196, 196}, kWhite, ui::kRound).top(20);
    const Builder crown = info.shape("Crown", {104, 104}, ui::kInk, ui::kRound).border(5).top(16).right(12);
    crown.icon("Trophy", "Trophy", 72);
    addChatWidgets(root);
    return {.root = root,
            .info = info,
            .cell = cell,
            .picture = cell.portrait("Picture", "", 176),
            .name = face.text("Name", "", 44).fillWidth(16, 16).top(52),
            .result = face.text("Result", "", 34).wrap().fillWidth(12, 12).height(110).bottom(18),
            .crown = crown};
}

Builder addBanner(const Builder& content, std::string name, std::string text, const Color& color) {
    const Builder banner = content.shape(std::move(name), {760, 130}, color, ui::kRound).border(8).shadow().y(450);
    banner.label("Text", std::move(text), 88);
    return banner;
}

void addEarnings(PostGamePanelHandler& panel, const Builder& content) {
    const Builder earned = content.shape("EarnedBackground", {760, 110}, ui::kCream, ui::kRound).y(-300);
    earned.text("Caption", "You earned", 40).width(260).left(44);
    // Returns the number, which is a child of the icon and so moves with it. The coin at x -30
    // reaches from -70 to 10 and its amount from 22 to 162, short of the ticket icon at 180.
    const auto amount = [&](std::string name, std::string_view icon, float x) {
        return earned.icon(std::move(name), icon, 80).x(x).text("Amount", "", 52).width(140).left(92);
    };
    panel.earnedBackground = earned;
    panel.coinsText = amount("CoinImage", "Coin", -30);
    panel.ticketsText = amount("TicketImage", "GoldTicket", 220);
}

Builder addPushPrompt(PostGamePanelHandler& panel, const Builder& sheet) {
    const Builder popup = sheet.popup("PushNotificationPopup").hidden();
    const Builder card = popup.card("Background", {960, 500}).popIn();
    card.heading("Title", "Never miss a match").top(52);
    card.body("Message", "May we tell you when a friend invites you, and when your gold tickets are ready?").y(10);
    card.button("NoThanksButton", "No thanks", Tone::Plain)
        .bottom(48)
        .x(-200)
        .onClick(panel, &PostGamePanelHandler::onNoThanksPushNotificationsPressed);
    card.button("EnableButton", "Tell me", Tone::Primary)
        .bottom(48)
        .x(200)
        .onClick(panel, &PostGamePanelHandler::onEnablePushNotificationsPressed);
    return popup;
}

}  // namespace

void addResultsPanel(match::GameController& game, const Builder& canvas) {
    const Builder sheet = canvas.popup("PostGamePanel").hidden();
    auto& panel = sheet.add<PostGamePanelHandler>();
    const Builder content = sheet.group("Content", ui::kReferenceSize);
    panel.content = content;
    panel.wonImage = addBanner(content, "WonImage", "You won!", ui::kLawn);
    panel.lostImage = addBanner(content, "LostImage", "You lost", ui::kSecondary);
    addEarnings(panel, content);
    content.button("ContinueButton", "Continue", Tone::Primary)
        .size(440, 120)
        .y(-445)
        .onClick(panel, &PostGamePanelHandler::onContinuePressed);

    const Builder cards = content.group("Cards", {0, 0});
    // The cards array needs room for kMaxSeats entries. The index is the seat in both the array
    // and the object's name, so seat 0 becomes "Player0Panel".
    for (int seat = 0; seat < match::kMaxSeats; ++seat) panel.cards[seat] = addCard(cards, seat);
    panel.pushNotificationPopup = addPushPrompt(panel, sheet);
    game.postGamePanelHandler = panel;
}

}  // namespace varlo::content
