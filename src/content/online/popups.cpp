/*
 * Builds the online popups: an error notice, an invitation, and the list of friends' matches with
 * its row. The builders registered by addOnlinePopups work on the object they are given and put a
 * handler on it, while the match list is built straight onto a caller's canvas. The handlers
 * receive references to the widgets they work with.
 */
#include "content/frontend/pieces.h"
#include "content/online/online.h"
#include "content/online/screens.h"
#include "game/net/popups/error_popup.h"
#include "game/net/popups/join_game_panel_handler.h"

namespace varlo::content {
namespace {

using net::JoinGamePanelHandler;

// One constant serves both the registration and the list's cellTemplate, so the list asks for a
// name that is registered.
constexpr const char* kMatchCell = "Lobby/MatchCell";

void buildErrorPopup(GameObject& object) {
    const auto card = fillNotice(object, "", "");
    auto& popup = object.add<net::ErrorPopup>();
    // The names in brackets must match the children that fillNotice creates on the card.
    popup.title = card["Title"];
    popup.message = card["Message"];
    popup.button = card["Button"];
}

void buildInvitation(GameObject& object) {
    const auto sheet = ui::Builder{object}.dim();
    auto& handler = sheet.add<JoinGamePanelHandler>();
    const auto card = sheet.card("Background", {1160, 700}).popIn();
    handler.card = card;
    card.heading("Title", "You're invited!").top(40);
    handler.inviterText = card.caption("InviterText").fillWidth(50, 50).top(116);
    handler.coursePicture = card.image("CoursePicture", "", {440, 300}).left(50).top(176).cover().radius(22);

    // Has the same top and height as the picture, so the two columns line up: the picture ends at
    // 490 and this begins at 530 of the card's 1160.
    const auto details = card.group("Details", {580, 300}).right(50).top(176);
    handler.courseText = details.text("CourseText", "", 48).top(4).left();
    details.caption("PlayersCaption", "Players").top(92).left();
    handler.playersText = details.body("PlayersText").height(160).top(136).left();
    // Keeps a short list of players directly beneath its caption instead of further down the box,
    // which is 160 high.
    handler.playersText->style.verticalAlign = ui::VerticalAlign::Top;
    handler.leavingText = card.caption("LeavingMatchText").fillWidth(50, 50).top(500).wrap().hidden();

    card.button("JoinLaterButton", "Join later", ui::Tone::Plain)
        .width(440)
        .bottom(48)
        .left(50)
        .onClick(handler, &JoinGamePanelHandler::onJoinLaterPressed);
    const auto join = card.button("JoinButton", "Join now", ui::Tone::Primary).width(580).bottom(48).right(50);
    // onClick returns the button, so ["Text"] reaches its label. The right margin of 190 keeps the
    // label clear of the price tag.
    join.onClick(handler, &JoinGamePanelHandler::onJoinNowPressed)["Text"].fillWidth(20, 190);
    handler.priceText = addPriceTag(join, "CostPanel").right(36).y(4);
}

void buildMatchCell(GameObject& object) {
    const auto row = ui::Builder{object}.height(140).fillWidth().tappable();
    auto& cell = row.add<net::MatchCell>();
    cell.button = row;
    cell.background = row.shape("Background", {}, kWhite, 22).fill().border(3, ui::kSand);
    cell.coursePicture = row.image("CoursePicture", "", {176, 116}).left(12).cover().radius(14);
    // The left margin of 212 clears the picture, which ends at 188, and the 210 on the right
    // leaves room for the price.
    cell.playerList = row.text("PlayerList").fillWidth(0, 210).left(212).y(24);
    cell.details = row.caption("Details").fillWidth(0, 210).left(212).y(-28);
    cell.price = addPriceTag(row, "CostPanel").right(24);
}

}  // namespace

net::MatchList& addMatchListPanel(const ui::Builder& canvas, std::function<void()> onJoin,
                                  std::function<void()> onLater) {
    const auto sheet = canvas.popup("GamesInPlayPanel");
    const auto card = sheet.card("Background", {1200, 820}).popIn();
    card.heading("Title", "Friends' matches").top(40);

    auto& list = sheet.add<net::MatchList>();
    list.cellTemplate = kMatchCell;
    list.cellHighlightColor = Color::hex(0xFFE7A3);
    list.content = card.list("GamesInPlayScrollView", {1100, 490}).top(140).content();
    list.emptyNote =
        card.body("NoMatchesText", "None of your friends is waiting for you right now.").color(ui::kSoftInk);
    card.button("JoinLaterButton", "Join later", ui::Tone::Plain)
        .width(420)
        .bottom(44)
        .x(-230)
        .onClick(std::move(onLater));
    list.joinButton = card.button("JoinButton", "Join now", ui::Tone::Primary)
                          .width(420)
                          .bottom(44)
                          .x(230)
                          .onClick(std::move(onJoin));
    // No match is picked yet, so the button starts disabled and a tap can't run onJoin until
    // something enables it.
    list.joinButton->interactable = false;
    sheet.hidden();
    return list;
}

void addOnlinePopups(Library& library) {
    library.addTemplate(net::ErrorPopup::kTemplate, buildErrorPopup);
    library.addTemplate(JoinGamePanelHandler::kTemplate, buildInvitation);
    library.addTemplate(kMatchCell, buildMatchCell);
}

}  // namespace varlo::content
