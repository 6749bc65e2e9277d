/*
 * Builds the screen on which a player picks or buys a profile picture. The input handler is made
 * first, then a card for the player, a grid with one cell for each catalogue entry, and a single
 * purchase question that serves the whole grid. Cells report clicks by index, and the handler
 * finds their controllers in its `cells`.
 */
#include "content/account/screens.h"
#include "content/frontend/front_end.h"
#include "content/frontend/pieces.h"
#include "game/account/profile/picture_catalogue.h"
#include "game/account/screens/profile_pictures_input_handler.h"

namespace varlo::content {
namespace {

using Screen = account::ProfilePicturesInputHandler;
using ui::Tone;

constexpr int kColumns = 5;
constexpr float kPortraitSize = 204;

void addCell(const ui::Builder& grid, Screen& screen, const account::ProfilePictureDataItem& item) {
    // Must be read before the controller is appended: the size is then the index this cell is
    // about to get, 0 for the first. The click passes that index on, so cells must not be
    // reordered or removed later without binding them anew.
    const int index = static_cast<int>(screen.cells.size());
    const auto cell = grid.group(item.name, {240, 236}).onClick(screen, &Screen::onSelectedProfilePicture, index);
    auto& controller = cell.add<account::ProfilePictureCellController>();
    screen.cells.emplace_back(controller);
    const std::string image = grid.object().world().context().shared<account::PictureCatalogue>().image(item.name);
    cell.portrait("ProfilePicture", image, kPortraitSize).top(10);

    // Each cell gets both a price tag and a selection marker. The controller is handed the two,
    // and nothing here chooses between them.
    const auto price = addPriceTag(cell, "PurchaseButton").bottom();
    price.get<ui::Text>().setNumber(item.price);
    controller.purchaseButton = price;
    // The ring is 204 + 16 = 220 across, 8 more than the portrait on either side. Hanging it at 2
    // where the portrait hangs at 10 keeps the two concentric.
    const auto marker = cell.shape("SelectButton", Vec2{kPortraitSize + 16}, kClear, ui::kRound).border(12, ui::kLawn);
    marker.shape("Badge", {68, 68}, ui::kLawn, ui::kRound).border(5).at(78, -78).icon("Icon", "Tick", 44);
    controller.selectButton = marker.top(2);
}

void addPurchaseQuestion(const ui::Builder& canvas, Screen& screen) {
    const auto sheet = canvas.popup("ConfirmPurchaseView");
    const auto card = sheet.card("Background", {1000, 620}).popIn();
    screen.confirmPurchasePicture = card.portrait("Picture", "", 260).top(48);
    screen.confirmPurchaseText = card.text("Text", "", 52).top(340);
    card.button("CancelButton", "Cancel", Tone::Plain)
        .x(-200)
        .bottom(48)
        .onClick(screen, &Screen::cancelPurchasePressed);
    card.button("ConfirmButton", "Buy", Tone::Primary)
        .x(200)
        .bottom(48)
        .onClick(screen, &Screen::confirmPurchasePressed);
    screen.confirmPurchaseView = sheet.hidden();
}

}  // namespace

void buildProfilePicturesScene(World& world) {
    const auto canvas = buildFrontEnd(world);
    auto& screen = world.create("InputHandler").add<Screen>();
    addHeader(canvas, "Your Picture").back.onClick(screen, &Screen::onBackButtonPressed);
    const auto body = addBody(canvas);

    const auto user = body.card("UserInfo", {430, 500}).left(60).top(10);
    screen.userInfoProfPic = user.portrait("UserInfoProfPic", "", 330).top(44);
    screen.userInfoName = user.text("UserInfoName", "", 44).bottom(36);

    const auto card = body.card("PicturesCard", {1340, 870}).right(60).top(10);
    const auto grid = card.list("ScrollView", {1280, 840}, 12, kColumns).content();
    // Cells follow the catalogue's order, so index 3 in `cells` is the fourth picture. An empty
    // catalogue leaves an empty grid.
    for (const auto& item : world.context().shared<account::PictureCatalogue>().pictures()) addCell(grid, screen, item);
    addPurchaseQuestion(canvas, screen);
}

}  // namespace varlo::content
