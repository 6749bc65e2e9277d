/*
 * Sets up what front-end scenes share. The build functions make the camera, the lawn and a canvas,
 * and `addHeader` and `addBody` then divide that canvas between them. The balance counters are
 * tied to a BalanceLabels component, which is given the number texts made here.
 */
#include "content/frontend/front_end.h"

#include "content/courses/course.h"
#include "engine/render/camera.h"
#include "game/layers.h"
#include "game/shell/sound/sounds_controller.h"
#include "game/shell/startup/last_scene_type.h"
#include "game/shell/startup/singletons_add_script.h"
#include "game/shell/widgets/balance_labels.h"

namespace varlo::content {
namespace {

constexpr float kMargin = 36;

/// Returns the number.
ui::Builder addCounter(const ui::Builder& slot, std::string name, std::string_view icon, float rightGap) {
    // The pill starts 20 in from the left, so the icon sticks out over its end.
    slot.shape("Pill", {0, 68}, ui::kGlass, ui::kRound).fillWidth(20, 0);
    slot.icon("Icon", icon, 84).left(0);
    return slot.text(std::move(name), "0", 40).color(kWhite).fillWidth(84, rightGap);
}

}  // namespace

ui::Builder buildFrontEnd(World& world) {
    world.create("Startup").add<shell::SingletonsAddScript>();
    return buildLawnCanvas(world);
}

ui::Builder buildLawnCanvas(World& world) {
    GameObject& eye = world.create("Main Camera").setTag(render::Camera::kMainTag);
    auto& camera = eye.setPosition(kBackdropCameraPosition).setEuler(kBackdropCameraEuler).add<render::Camera>();
    camera.fieldOfView = kBackdropFieldOfView;
    // Without this mask the loading and showcase layers would show in this view.
    camera.layers = ~maskOf(layers::kLoading, layers::kShowcase);

    buildLawnBackdrop(world);
    return ui::Builder::canvas(world);
}

ui::Builder addBalances(const ui::Builder& canvas) {
    // The three counters take 176 + 176 + 310 and two gaps of 20, so 702 of the 720.
    const auto row = canvas.row("Balances", 20).size(720, ui::kTouchSize).top(28).right(kMargin).gravity(1);
    auto& labels = row.add<shell::BalanceLabels>();
    labels.regularTickets = addCounter(row.group("RegularTickets", {176, 96}), "RegularTicketsText", "Ticket", 18);
    labels.goldTickets = addCounter(row.group("GoldTickets", {176, 96}), "GoldTicketsText", "GoldTicket", 18);

    const auto coins = row.group("GetCoinsButton", {310, 96});
    labels.coins = addCounter(coins, "CoinsAmountText", "Coin", 76);
    coins.shape("Plus", {72, 72}, ui::kLawn, ui::kRound).border(4).right(0).icon("Icon", "Plus", 44);
    // The handler keeps the world rather than the builder, so the world must outlive the button.
    return coins.onClick([&world = canvas.object().world()] {
        shell::playSound(world, &shell::SoundsController::playButtonTouch);
        shell::openStoreOnCoins(world);
    });
}

Header addHeader(const ui::Builder& canvas, std::string title) {
    const auto header = canvas.group("Header").height(kHeaderHeight).top();
    // The title leaves 780 at the right for the balances, which take 720 + 36.
    return {.back = header.iconButton("BackButton", "Back").top(24).left(kMargin),
            .title = header.label("HeaderTitle", std::move(title), 72).fillWidth(0, 780).left(170).top(24),
            .coins = addBalances(header)};
}

ui::Builder addBody(const ui::Builder& canvas) {
    // Moving it down by 75, half the header, centres it in what is left.
    return canvas.group("Body", ui::kReferenceSize - Vec2{0, kHeaderHeight}).y(-kHeaderHeight / 2);
}

}  // namespace varlo::content
