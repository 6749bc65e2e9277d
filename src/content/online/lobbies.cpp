/*
 * Builds the two lobby scenes, one for public matches and one for inviting friends. Both start
 * from the common front end, create the network manager and a lobby handler, then add a header, a
 * body and popups whose buttons call that handler. The shared helpers take a LobbyScreen where its
 * members are enough, and are templates where the concrete class is needed.
 */
#include "content/frontend/front_end.h"
#include "content/frontend/pieces.h"
#include "content/online/online.h"
#include "content/online/screens.h"
#include "game/account/screens/pick_a_friend_title_panel_controller.h"
#include "game/net/game_network_manager.h"
#include "game/net/lobby/one_on_one_lobby_input_handler.h"
#include "game/net/lobby/public_lobby_input_handler.h"

namespace varlo::content {
namespace {

using net::LobbyScreen;
using PrivateLobby = net::OneOnOneLobbyInputHandler;
using PublicLobby = net::PublicLobbyInputHandler;

constexpr float kButtonHeight = 124;

// Both lobbies are created under PrivateLobby's object name, so a search by that name finds the
// handler in either scene. The manager comes first because the lobby stores a reference to it.
template <class Lobby>
Lobby& addLobby(World& world) {
    auto& manager = net::GameNetworkManager::create(world);
    auto& lobby = world.create(PrivateLobby::kObjectName).add<Lobby>();
    lobby.networkManager = manager;
    return lobby;
}

// A Lobby used here must have onBackButtonPressed and getCoinsPressed. The header is returned so
// that the caller can add to it, as the private lobby does to the title.
template <class Lobby>
Header addLobbyHeader(const ui::Builder& canvas, Lobby& lobby, std::string title) {
    Header header = addHeader(canvas, std::move(title));
    header.back.onClick(lobby, &Lobby::onBackButtonPressed);
    header.coins.onClick(lobby, &Lobby::getCoinsPressed);
    return header;
}

void addCourses(const ui::Builder& parent, LobbyScreen& lobby, const Vec2& cardSize) {
    lobby.statusImages =
        addCourseCards(parent, {.size = cardSize, .onPick = guarded(lobby, &LobbyScreen::onLevelSelected)});
}

void addLobbyPopups(const ui::Builder& canvas, LobbyScreen& lobby) {
    lobby.noLevelSelectedPopup =
        addNotice(canvas, "NoLevelSelectedPopup", "Pick a course", "Tap the course that you would like to play first.",
                  guarded(lobby, &LobbyScreen::hideNoLevelSelectedPopup));
    lobby.connectionFailedPopup =
        addNotice(canvas, "ConnectionFailedPopup", "Can't connect",
                  "The game server could not be reached. Check your connection and try again.",
                  guarded(lobby, &LobbyScreen::onOkayOnConnectionFailedPressed));
}

// The lobby is given the list's content, so that is where friend entries belong. The note spans
// 195 to 595 from the card's top, inside the list's 104 to 714. It isn't hidden here, and would
// lie across the entries if it stayed on beside them.
void addFriendPicker(const ui::Builder& body, PrivateLobby& lobby) {
    const auto card = body.card("FriendsPanel", {560, 870}).left(36).top(10);
    card.text("FriendsTitle", "Invite up to three", 44).top(26);
    lobby.FriendsScrollView = card.list("FriendsScrollView", {512, 610}, 12).top(104).content();

    const auto note = card.group("NoFriendsNote", {480, 400}).y(40);
    note.icon("Icon", "Friends", 170).color(ui::kSand.shaded(0.9f)).top(10);
    note.body("Text", "Add a friend, and then invite them to a match of your own.").color(ui::kSoftInk).bottom(30);
    lobby.noFriendsNote = note;
    card.button("AddFriendButton", "Add friends")
        .width(512)
        .bottom(26)
        .withIcon("AddFriend")
        .onClick(lobby, &PrivateLobby::onLoadAddFriendPressed);
}

}  // namespace

void buildPublicLobby(World& world) {
    const ui::Builder canvas = buildFrontEnd(world);
    auto& lobby = addLobby<PublicLobby>(world);
    addLobbyHeader(canvas, lobby, "Pick a course");

    const auto body = addBody(canvas);
    addCourses(body.group("CourseList").height(720).top(10), lobby, {420, 340});
    // isOneOnOne decides two things at once: the side the button stands on and the value its click
    // hands to onSelectedPlayType. Centres at -280 and 280 with a width of 520 leave 40 between
    // the buttons.
    const auto play = [&](const char* name, const char* label, const char* icon, ui::Tone tone, bool isOneOnOne) {
        body.button(name, label, tone)
            .size(520, kButtonHeight)
            .bottom(44)
            .x(isOneOnOne ? 280 : -280)
            .fontSize(52)
            .withIcon(icon)
            .onClick(lobby, &PublicLobby::onSelectedPlayType, isOneOnOne);
    };
    play("GroupButton", "Group of 4", "Friends", ui::Tone::Secondary, false);
    play("OneOnOneButton", "1 vs 1", "Person", ui::Tone::Primary, true);
    addLobbyPopups(canvas, lobby);
}

void buildPrivateLobby(World& world) {
    const ui::Builder canvas = buildFrontEnd(world);
    auto& lobby = addLobby<PrivateLobby>(world);
    const Header header = addLobbyHeader(canvas, lobby, "Pick a friend");
    // Reads the manager that addLobby has already stored in the lobby, so this must come after
    // that call.
    header.title.add<account::PickAFriendTitlePanelController>().networkManager = lobby.networkManager;

    const auto body = addBody(canvas);
    addFriendPicker(body, lobby);
    const auto side = body.group("Match", {1256, 870}).right(36).top(10);
    addCourses(side.group("CourseList").height(704).top(), lobby, {296, 340});
    side.button("ActiveMatchesButton", "Friends' matches")
        .size(560, kButtonHeight)
        .bottom()
        .x(-300)
        .withIcon("Flag")
        .onClick(lobby, &PrivateLobby::onActiveMatchesPressed);
    side.button("NextButton", "Next", ui::Tone::Primary)
        .size(560, kButtonHeight)
        .bottom()
        .x(300)
        .fontSize(52)
        .onClick(lobby, &PrivateLobby::onNextPressed);

    auto& matches = addMatchListPanel(canvas, guarded(lobby, &PrivateLobby::onJoinGamePressed),
                                      guarded(lobby, &PrivateLobby::onNoThanksPressedFromGamesInPlay));
    // The list and the popup are one game object, kept twice: here as the list component, and in
    // GamesInPlayPanel as the object that carries it.
    lobby.gamesInPlay = matches;
    lobby.GamesInPlayPanel = matches.object();
    addLobbyPopups(canvas, lobby);
    // Added here and not in addLobbyPopups, because only this lobby has a friend to choose.
    lobby.noFriendSelectedPopup = addNotice(canvas, "NoFriendSelectedPopup", "Pick a friend",
                                            "Tap the friend that you would like to invite first.",
                                            guarded(lobby, &PrivateLobby::hideNoFriendSelectedPopup));
}

}  // namespace varlo::content
