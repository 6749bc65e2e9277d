/*
 * Builds the panels that show who is playing: a wide one for two players and a narrower one for
 * groups. Both put a PlayerPanel on the root, then add a pill, a stopwatch, chat widgets and a
 * detail card, and the helpers record widgets in that PlayerPanel. The path arrays serve both to
 * register the templates and to tell the network manager which ones to use.
 */
#include <array>

#include "content/chat/chat.h"
#include "content/frontend/pieces.h"
#include "content/match/stopwatch_dial.h"
#include "content/online/screens.h"
#include "game/net/game_network_manager.h"
#include "game/net/panels/player_panel.h"
#include "game/shell/widgets/level_bar.h"

namespace varlo::content {
namespace {

using net::PlayerPanel;

constexpr std::array kOneOnOnePanels{"GameSceneUI/OneVsOnePlayerInfoLeft", "GameSceneUI/OneVsOnePlayerInfoRight"};
constexpr std::array kGroupPanels{"GameSceneUI/GroupPlayUserInfoLeft", "GameSceneUI/GroupPlayUserInfoMiddleLeft",
                                  "GameSceneUI/GroupPlayUserInfoMiddleRight", "GameSceneUI/GroupPlayUserInfoRight"};

/// A cream pill with a rim of the seat's colour, and the picture at its left end. Returns the pill.
ui::Builder addPill(const ui::Builder& root, PlayerPanel& panel, float height) {
    // The face inside leaves 7 units of this shape showing as the rim. This shape, the picture's
    // frame and the card's band go into painted, so one loop can colour them.
    const auto pill = root.shape("Background", {}, kWhite, ui::kRound).fill().shadow(10).tappable();
    panel.painted.push_back(pill);
    panel.tapButton = pill;
    pill.shape("Face", {}, ui::kCream, ui::kRound).fill(7);

    const auto frame = pill.shape("ProfilePicture", Vec2{height}, kWhite, ui::kRound).left();
    panel.painted.push_back(frame);
    panel.picture = frame.portrait("Picture", "", height - 18);
    panel.level = addLevelStar(pill, "LevelInfo", 64).left(height - 50).bottom(-10);
    return pill;
}

// The two references are out-parameters, which lets one function serve ball and mallet. At x -124
// and 124 the wells, 232 wide, leave 16 between them and 24 to the card's edges.
void addItem(const ui::Builder& card, const std::string& kind, float x, Ref<ui::Image>& image, Ref<ui::Text>& name) {
    const auto well = card.shape(kind + "Well", {232, 220}, ui::kSand, 22).bottom(24).x(x);
    image = well.image(kind + "Image", "", {150, 150}).top(14);
    name = well.text(kind + "Name", "", 30).fillWidth(4, 4).bottom(10);
}

void addDetailCard(const ui::Builder& root, PlayerPanel& panel) {
    // Hangs below the root: the card's top edge is pinned 258 units under the root's bottom edge,
    // whatever the root's height.
    const auto card = root.card("ProfileInfo", {528, 480}).anchor({0.5f, 0}, {0, -258}).pivot({0.5f, 1}).popIn();
    const auto band = card.shape("Band", {}, kWhite, 20).fillWidth(10, 10).height(80).top(10);
    panel.painted.push_back(band);
    // Follows the pill's name, so names has two entries in both layouts. gamesPlayed and levelBars
    // have two in the one-on-one panel but one in the group panel, so loop over them instead of
    // relying on an index.
    panel.names.push_back(band.label("PlayerUsername", "", 44).fillWidth(16, 16));
    panel.gamesPlayed.push_back(card.caption("GamesPlayedLabel").top(104));
    panel.levelBars.push_back(addLevelBar(card, 440).top(172).x(-10));
    addItem(card, "Ball", -124, panel.ballImage, panel.ballName);
    addItem(card, "Mallet", 124, panel.malletImage, panel.malletName);
    panel.addFriendButton = card.button("AddFriendButton", "Add friend").bottom(-124).hidden();
    // A tap on the card puts it away, as one on its panel does.
    card.onClick(guarded(panel, [&panel] { panel.tapButton->onClick(); }));
    panel.profileInfo = card.hidden();
}

void addChatAndCard(const ui::Builder& root, PlayerPanel& panel, float chatOffset) {
    addChatWidgets(root, ChatSide::Below, chatOffset);
    // These lookups go by child name, so addChatWidgets must run first.
    panel.chatIcon = root["ChatIcon"];
    panel.chatSelectionPanel = root["ChatSelectionPanel"];
    addDetailCard(root, panel);
}

void buildOneOnOnePanel(GameObject& object) {
    constexpr Vec2 kSize{600, 144};
    const auto root = ui::Builder{object}.size(kSize.x, kSize.y).top(20);
    auto& panel = root.add<PlayerPanel>();
    const auto pill = addPill(root, panel, kSize.y);
    panel.names.push_back(pill.text("PlayerName", "", 38).width(300).left(164).top(10));
    panel.gamesPlayed.push_back(pill.caption("GamesPlayed").width(300).left(164).y(-4));
    const auto bar = addLevelBar(pill, 250).height(22).left(172).bottom(20);
    bar["NextLevel"].rect().setScale(0.7f);
    panel.levelBars.push_back(bar);
    addStopwatch(root, 100).right(22);
    // The offset is -228, which puts the chat under the picture: the picture's centre is 72 from
    // the left edge, and the root's centre is 300 from it.
    addChatAndCard(root, panel, kSize.y / 2 - kSize.x / 2);
}

void buildGroupPanel(GameObject& object) {
    constexpr Vec2 kSize{376, 116};
    const auto root = ui::Builder{object}.size(kSize.x, kSize.y).top(24);
    auto& panel = root.add<PlayerPanel>();
    const auto pill = addPill(root, panel, kSize.y);
    panel.names.push_back(pill.text("PlayerName", "", 36).fillWidth(0, 20).left(126).y(4));
    addStopwatch(root, 88).right(-4).bottom(-58);
    addChatAndCard(root, panel, -60);
}

}  // namespace

void addPlayerPanels(Library& library) {
    for (const char* path : kOneOnOnePanels) library.addTemplate(path, buildOneOnOnePanel);
    for (const char* path : kGroupPanels) library.addTemplate(path, buildGroupPanel);
}

// Assigning replaces the manager's lists, so a second call doesn't double them.
void assignPlayerPanels(net::GameNetworkManager& manager) {
    manager.uiPlayerPrefabsOneOnOne.assign(kOneOnOnePanels.begin(), kOneOnOnePanels.end());
    manager.uiPlayerPrefabsGroup.assign(kGroupPanels.begin(), kGroupPanels.end());
}

}  // namespace varlo::content
