/*
 * Builds the pre-game room, where players take seats, pick a ball color and wait for the match.
 * The handler, called Room here, is created before its widgets, because the builders bind clicks
 * to it and store in it the labels, buttons and popups it needs later. Popups, player cards and
 * the countdown start hidden and are handed over in that state. The ball in the middle is a 3D
 * scene of its own, drawn by a second camera into a texture that the canvas shows as an image.
 */
#include "content/frontend/front_end.h"
#include "content/frontend/pieces.h"
#include "content/online/screens.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "game/layers.h"
#include "game/match/looks/looks.h"
#include "game/net/pregame/color_selection_handler.h"
#include "game/net/pregame/room_widgets.h"

namespace varlo::content {
namespace {

using Room = net::ColorSelectionHandler;

// The 200 below the header holds the seat row: 168 of height and 24 under it, which leaves 8
// spare. Taller seats need a larger sum here.
constexpr float kTopBarHeight = kHeaderHeight + 200;
constexpr float kBottomBarHeight = 190;

// A seat has two faces in one slot: the vacant one starts visible, the player card hidden.
// SeatCard gets both, plus the parts of the card that differ between players, so filling a seat
// needs no lookup by name.
net::SeatCard& addSeat(const ui::Builder& row, int index) {
    const auto slot = row.group("Seat" + std::to_string(index), {444, 168});
    auto& seat = slot.add<net::SeatCard>();

    const auto vacant = slot.shape("Vacant", {}, ui::kGlass.withAlpha(0.38f)).fill().border(4, kWhite.withAlpha(0.55f));
    vacant.shape("Blank", {116, 116}, kWhite.withAlpha(0.22f), ui::kRound).left(18).icon("Icon", "Person", 76);
    vacant.text("Text", "Open seat").color(kWhite).left(168);
    seat.vacant = vacant;

    const auto card = slot.card("PlayerInfo", {}).fill().popIn();
    seat.picture = card.portrait("ProfilePicture", "", 116).left(14);
    seat.level = addLevelStar(card, "LevelInfo", 62).left(76).bottom(10);
    // The name may wrap, so its box has a fixed height. It ends 96 below the top, just short of
    // the color pill, whose upper edge is at 168 - 16 - 54 = 98.
    seat.name = card.text("Name", "", 34).fillWidth(0, 6).left(142).height(88).top(8).wrap();
    seat.detail = card.caption("Detail", "Picking a color…").fillWidth(0, 8).left(142).bottom(22);
    const auto status =
        card.shape("ColorStatus", {220, 54}, kWhite, ui::kRound).left(142).bottom(16).pivot({0.5f, 0.5f}).popIn();
    status.icon("Icon", "Tick", 36).left(16);
    seat.colorName = status.text("ColorName", "", 34).color(kWhite).fillWidth(48, 14);
    seat.colorStatus = status;
    seat.card = card.hidden();
    return seat;
}

// The index picks the name and the paint, and it is also the argument the click hands to the room.
// The returned choice therefore has to be stored under that same index.
net::ColorChoice& addColor(const ui::Builder& area, Room& room, int color, float x) {
    constexpr float kDiameter = 232;
    const std::string name{match::colorName(color)};
    const Color paint = match::paintOf(color);
    const auto slot = area.group(name + "Choice", {kDiameter, kDiameter}).at(x, 20);
    auto& choice = slot.add<net::ColorChoice>();
    // -232 / 2 - 46 gives -162, so the name sits outside the disc, 46 beyond its edge.
    slot.label(name + "Label", name, 48).y(-kDiameter / 2 - 46);

    const auto button = slot.shape(name + "Button", Vec2{kDiameter}, kWhite, ui::kRound).shadow();
    // The face is 22 narrower than the button, which leaves a white rim of 11 all round.
    const auto face = button.shape("Face", Vec2{kDiameter - 22}, paint, ui::kRound);
    face.get<ui::Image>().sheen = 0.22f;
    face.shape("Gleam", {70, 34}, kWhite.withAlpha(0.55f), ui::kRound).at(-46, 58).rotate(36);
    choice.button = button.onClick(room, &Room::onSelectedColorIndex, color);

    // The taken look is a sibling of the button, not a child, so either can be shown without the
    // other. At 202 across it fits within the 210 of the face, and the portrait of 166 leaves a
    // ring of paint 18 wide.
    const auto taken = slot.shape(name + "Taken", Vec2{kDiameter - 30}, paint, ui::kRound).popIn();
    choice.holderPicture = taken.portrait("Holder", "", kDiameter - 66);
    taken.shape("Badge", {68, 68}, ui::kInk, ui::kRound).border(4).at(72, -72).icon("Icon", "Tick", 42);
    choice.taken = taken.hidden();
    return choice;
}

/// A round of turf, with its top at the origin and the ball's shadow on it.
render::Mesh turf() {
    using namespace render;
    // The shadow disc lies 0.004 above the grass, since two surfaces at the same height would
    // flicker.
    Mesh mesh = cylinder(0.82f, 0.12f, 40, 0.05f).move({0, -0.12f, 0}).paint(ui::kLawn.shaded(1.1f));
    mesh.add(disc(0.36f).move({0, 0.004f, 0}).paint(ui::kLawn.shaded(0.8f)));
    // Mapping comes after the disc is added, so the texture runs on through the shadow. A point at
    // x 0.82 gets 0.41.
    return mesh.mapUv([](const Vec3& point) { return flat(point) / 2.0f; });
}

render::Mesh plinth() {
    using namespace render;
    // The top of the base is at -0.28 + 0.2 = -0.08, above the turf's underside at -0.12, so the
    // two overlap and no gap shows.
    Mesh mesh = cylinder(0.92f, 0.2f, 40, 0.06f).move({0, -0.28f, 0}).paint(ui::kCream);
    // Twelve steps of 30 degrees close the circle. The remainder starts the palette over when the
    // colors run out.
    for (int stud = 0; stud < 12; ++stud) {
        const Vec3 place = angleAxis(30.0f * static_cast<float>(stud), kUp) * kForward * 0.92f - kUp * 0.18f;
        mesh.add(sphere(0.05f, 8).move(place).paint(match::paintOf(stud % match::kColorCount)));
    }
    return mesh;
}

/// A little studio of its own, whose camera draws into the returned picture.
render::TexturePtr buildBallStudio(World& world, Room& room) {
    constexpr int kPixels = 640;
    // The studio has to be in place before the camera is aimed, because the target is worked out
    // from studio.position().
    GameObject& studio = world.create("BallStudio").setLayer(layers::kShowcase).setPosition({0, -100, 0});
    GameObject& turntable = studio.createChild("StartingPoint");
    room.startingPoint = turntable.add<net::BallPreview>();
    // This puts the turf's top half a unit under the turntable's origin. As children of the
    // turntable, plinth and turf turn with it.
    GameObject& stand = turntable.createChild("Plinth").setLocalPosition({0, -0.5f, 0});
    stand.add<render::MeshRenderer>(plinth);
    GameObject& grass = stand.createChild("Turf");
    grass.add<render::MeshRenderer>(turf);
    grass.add<match::GrassScript>();

    GameObject& eye = studio.createChild("BallCamera").setLocalPosition({0, 1.15f, -4.5f});
    auto& camera = eye.lookAt(studio.position() - kUp * 0.06f).add<render::Camera>();
    // From about 4.66 away, 28 degrees take in some 2.3 units, enough for the plinth, which is
    // 1.94 wide with its studs. The picture is square, so height and width get the same angle.
    camera.fieldOfView = 28;
    camera.farClip = 10;
    camera.layers = maskOf(layers::kShowcase);
    camera.clear = render::Clear::Color;
    camera.studioLight = true;
    // The assignment yields the texture, so camera and caller share one object, and what the
    // camera draws needs no copying.
    return camera.target = std::make_shared<render::Texture>(kPixels, kPixels);
}

void addBottomBar(const ui::Builder& bar, Room& room) {
    room.startButton = bar.button("StartAndLockGameButton", "Waiting...", ui::Tone::Primary)
                           .size(660, 128)
                           .fontSize(52)
                           .onClick(room, &Room::startAndLockGame);

    const auto looking = bar.shape("LookingForPlayersIcon", {520, 92}, ui::kGlass, ui::kRound).left(36);
    const auto spinner = looking.group("Spinner", {60, 60}).left(20).pivot({0.5f, 0.5f});
    spinner.add<net::Spinner>();
    // Color 0 goes to (-15, -15), 1 to (15, -15), 2 to (-15, 15) and 3 to (15, 15). A fifth would
    // land on top of the third.
    for (int color = 0; color < match::kColorCount; ++color)
        spinner.shape("Dot", {24, 24}, match::paintOf(color), ui::kRound)
            .at(color % 2 ? 15 : -15, color / 2 ? 15 : -15);
    room.lookingForPlayersText =
        looking.text("LookingForPlayersText", "Looking for players...", 38).color(kWhite).fillWidth(92, 24);
    room.lookingForPlayersIcon = looking.hidden();

    room.soloButton =
        bar.button("PlaySoloButton", "Play solo").right(36).onClick(room, &Room::showSoloGamePopup).hidden();

    // The card has the same 660 by 128 as the start button, so it covers the button when shown.
    // Change both sizes together.
    const auto countdown = bar.card("CountdownSecondaryTextMain", {660, 128}).radius(ui::kRound).popIn();
    countdown.text("Text", "Match starts in", 52).fillWidth(40, 140);
    room.countdownSecondaryLabel =
        countdown.shape("Disc", {104, 104}, ui::kPrimary, ui::kRound).right(12).text("CountdownSecondaryLabel", "", 68);
    room.countdownSecondaryTextMain = countdown.hidden();
}

void addPopups(const ui::Builder& canvas, Room& room) {
    const auto countdown = canvas.popup("NotReadyPopup");
    const auto clock = countdown.card("Background", {900, 660}).popIn();
    clock.heading("Title", "Match starts in").top(44);
    room.timeLabel = clock.shape("Disc", {240, 240}, ui::kPrimary, ui::kRound).top(146).text("TimeLabel", "", 160);
    clock.caption("Note", "Players without a color will be left behind.").bottom(186);
    clock.button("CancelButton", "Cancel", ui::Tone::Plain).bottom(44).onClick(room, &Room::stopCountdown);
    room.notReadyPopup = countdown.hidden();

    const auto offer = canvas.group("PlaySoloGamePopup");
    const auto card = fillNotice(offer, "Play solo?", "Stop waiting and play this course on your own, for free.");
    // fillNotice already supplies a button called Button. It is moved to the right, rewired and
    // relabeled here, and the cancel button takes the mirrored place at -210.
    card["Button"].x(210).onClick(room, &Room::startSoloGame).get<ui::Text>().setText("Start");
    card.button("CancelButton", "Keep waiting", ui::Tone::Plain).bottom(44).x(-210).onClick(room, &Room::hideSoloPopup);
    room.playSoloGamePopup = offer.hidden();

    room.colorNotSelectedErrorPopup =
        addNotice(canvas, "ColorNotSelectedErrorPopup", "Pick a color", "Tap a color for your ball before you start.",
                  guarded(room, &Room::hideColorNotSelectedPopup));
}

}  // namespace

// Order matters here: the room comes before the widgets bound to it, and both bars before the
// color area, whose layout controller refers to them.
void buildPreGameRoom(World& world) {
    const ui::Builder canvas = buildFrontEnd(world);
    auto& room = world.create(Room::kObjectName).add<Room>();

    const auto topBar = canvas.group("TopBar").height(kTopBarHeight).top();
    const auto seats = topBar.row("Seats").height(168).bottom(24);
    for (int seat = 0; seat < match::kMaxSeats; ++seat) room.playerInfoObjects[seat] = addSeat(seats, seat);
    const auto bottomBar = canvas.group("BottomBar").height(kBottomBarHeight).bottom();
    addBottomBar(bottomBar, room);

    const auto area = canvas.group("ColorButtons");
    auto& layout = area.add<net::ColorButtonsLayoutController>();
    layout.topBar = topBar;
    layout.bottomBar = bottomBar;
    area.shape("Stage", {1848, 420}, ui::kGlass.withAlpha(0.34f), 56).y(-14);
    area.image("BallPreview", "", {600, 600}).y(34).get<ui::Image>().setTexture(buildBallStudio(world, room));
    // Two places on either side leave the middle free: the inner discs reach in to 440 - 116 =
    // 324, and the preview takes 300. The list is indexed by color, so it needs at least
    // kColorCount entries.
    constexpr std::array kPlaces{-730.0f, -440.0f, 440.0f, 730.0f};
    for (int color = 0; color < match::kColorCount; ++color)
        room.colorButtons[color] = addColor(area, room, color, kPlaces[color]);

    const Header header = addHeader(canvas, "");
    header.back.onClick(room, &Room::onLeavePress);
    // The store would take the player out of the room without a word to the others.
    header.coins.onClick(nullptr)["Plus"].hidden();
    room.courseTitle = header.title;
    addPopups(canvas, room);
}

}  // namespace varlo::content
