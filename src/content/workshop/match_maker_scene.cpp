/*
 * Builds a test scene for direct connections between two running games. Buttons ask the
 * MatchHandler to create or list rooms, and its `onListChanged` callback redraws the list of
 * rooms, each with a button that joins it.
 */
#include "content/frontend/front_end.h"
#include "content/workshop/workshop.h"
#include "game/net/direct/match_handler.h"

namespace varlo::content {
namespace {

using net::MatchHandler;

// Rebuilds the list from nothing on each change, so the buttons match `matchList`. With no matches
// the whole group is hidden, label included.
void showMatches(MatchHandler& handler, const ui::Builder& rooms) {
    rooms.object().setActive(!handler.matchList.empty());
    const ui::Builder list = rooms["List"].content();
    for (GameObject* button : list.object().children()) destroy(*button);
    // Each button carries the id of its match, so two rooms of the same name still lead to
    // different matches.
    for (const direct::MatchListing& match : handler.matchList)
        list.button("Room", match.name).width(640).onClick(handler, &MatchHandler::joinMatch, match.id);
}

void buildMatchMakerTest(World& world) {
    const ui::Builder canvas = buildLawnCanvas(world);
    GameObject& object = world.create("MatchHandler");
    object.add<net::ConnectionListener>();
    auto& handler = object.add<MatchHandler>();

    const auto card = canvas.card("Panel", {1000, 860});
    card.heading("Title", "Direct connection").top(44);
    const auto buttons = card.row("Buttons").height(104).top(160);
    buttons.button("CreateButton", "Create Room", ui::Tone::Primary)
        .onClick(handler, &MatchHandler::onCreateRoomPressed);
    buttons.button("ListButton", "List rooms").onClick(handler, &MatchHandler::onListRoomsPressed);
    handler.status =
        card.body("Status", "Create a room here, and list the rooms in a second game on this machine.").top(290);

    const auto rooms = card.group("Rooms", {900, 380}).bottom(30).hidden();
    rooms.text("Label", "Current rooms").top(0);
    rooms.list("List", {700, 300}).bottom(0);
    // `rooms` is captured by value because the local builder is gone once this function returns;
    // the handler is captured by reference and itself holds the callback.
    handler.onListChanged = [&handler, rooms] { showMatches(handler, rooms); };
}

}  // namespace

void addMatchMakerScene(Library& library) {
    library.addScene("MatchMakerTest", buildMatchMakerTest);
}

}  // namespace varlo::content
