/*
 * Builds the store scene: lists of mallets, balls and chats on the left, the chosen item's detail
 * card on the right, and a panel for getting coins. The builder functions make the widgets and
 * hand references to them to the controllers, which the button callbacks then call.
 * StoreTabController takes the tabs, the header and the two main views, while StoreController
 * takes buying, selecting and adverts. buildStoreScene runs the steps in a fixed order, since some
 * read fields that earlier ones fill in.
 */
#include "content/frontend/front_end.h"
#include "content/shell/shell_screens.h"
#include "content/shell/store/store_cards.h"
#include "engine/render/camera.h"
#include "game/bots/chat/chat_data_handler.h"
#include "game/layers.h"
#include "game/scene_names.h"
#include "game/shell/store/item_detail.h"
#include "game/shell/store/store_controller.h"
#include "game/shell/store/store_tab_controller.h"
#include "game/shell/widgets/coin_count_up.h"

namespace varlo::content {
namespace {

using shell::ItemDetail;
using shell::StoreController;
using shell::StoreTabController;
using ui::Builder;
using ui::Tone;

// Shared by the list card and the detail card so that they line up; the scroll views and the
// detail area are measured against it.
constexpr float kPanelHeight = 890;
// Used for the frame, the image and the camera's texture alike, so the picture of the model keeps
// its proportions. Change it here and all three follow.
constexpr Vec2 kViewSize{592, 420};

// Needs `navigation.storeController` to be set already, because the widgets are stored through it.
void addTabs(const Builder& panel, StoreTabController& navigation) {
    // Each pair is the tab's name, which also prefixes its object names, and its icon. The
    // position in the table is the number passed to `setTab` and the slot in `tabs`, so reordering
    // the rows renumbers the tabs.
    constexpr std::array<std::array<const char*, 2>, 3> kTabs{
        {{"Mallets", "Mallet"}, {"Balls", "Ball"}, {"Chats", "Chat"}}};
    const auto row = panel.row("Tabs", 18).height(104).top(22);
    for (int index = 0; index < std::ssize(kTabs); ++index) {
        const std::string name = kTabs[index][0];
        const auto slot = row.group(name + "Tab", {360, 104});
        // Makes one of the two buttons that share a slot. Both call `setTab` with the same index,
        // so a press means the same whichever look is showing.
        const auto look = [&](const char* state, Tone tone) {
            return slot.button(state, name, tone)
                .withIcon(kTabs[index][1])
                .onClick(navigation, &StoreTabController::setTab, index);
        };
        // With a panel of 890 the list is 890 - 158 = 732 high, which together with the margin of
        // 18 below leaves 140 above it for the row of tabs, which ends at 22 + 104 = 126.
        navigation.storeController->tabs.at(index) = {
            .enabledLook = look("Enabled", Tone::Secondary),
            .disabledLook = look("Disabled", Tone::Plain),
            .scrollView = panel.list(name + "ScrollView", {1134, kPanelHeight - 158}, 20, 2).bottom(18)};
    }
}

/// A little studio far below the lawn. Returns the picture that its camera takes.
render::TexturePtr buildStage(World& world, ItemDetail& detail) {
    GameObject& stage = world.create("DetailStage").setLayer(layers::kShowcase).setPosition({0, -200, 0});
    detail.stage = stage;
    detail.positionForDetail = stage.createChild("PositionForDetail");
    // One unit up and 5.2 back from the stage's origin, so the camera looks down by about 11
    // degrees.
    auto& camera = stage.createChild("DetailCamera")
                       .setLocalPosition({0, 1, -5.2f})
                       .lookAt(stage.position())
                       .add<render::Camera>();
    camera.fieldOfView = 26;
    // The camera draws the showcase layer alone, so whatever is to appear in the picture must be
    // on that layer.
    camera.layers = maskOf(layers::kShowcase);
    camera.clear = render::Clear::Color;
    camera.studioLight = true;
    // The camera and the image in the detail card share this texture: the one draws into it and
    // the other displays it.
    camera.target = std::make_shared<render::Texture>(kViewSize.x, kViewSize.y);
    return camera.target;
}

// Lays out the detail of a mallet or ball: the turnable picture on top, the stat bars below. The
// picture takes 420 and the bars 190 of the 628 that addDetail leaves, so 18 remain between them.
void addGearDetail(const Builder& block, ItemDetail& detail) {
    constexpr float kDegreesPerPixel = 0.1f;
    const auto view = block.shape("DetailInfoPanel", kViewSize, ui::kSky, 22).top();
    view.get<ui::Image>().sheen = 0.6f;
    view.image("Model", "", kViewSize).get<ui::Image>().setTexture(buildStage(detail.world(), detail));
    view.icon("TurnHint", "Swap", 44).right(20).bottom(18);
    // The sign is flipped: a finger that moves 50 pixels to the right passes -5 degrees to
    // `shiftDetail`. Vertical movement is ignored.
    view.add<ui::TouchArea>().dragged = guarded(
        detail, [&detail](const ui::Pointer& finger) { detail.shiftDetail(-finger.delta.x * kDegreesPerPixel); });
    detail.stats = addStatBars(block.group("Bars").fillWidth(20, 20).height(190).bottom(), 38, 28);
    detail.baseDetailInfo = block;
}

// Builds the slots for a chat pack, as a column of texts and as a grid of emojis laid over the
// same area. Each pass adds one slot to both lists, so they have equal length and index i means
// the same entry in either.
void addPackDetails(const Builder& area, ItemDetail& detail) {
    const auto texts = area.column("ChatDetailInfo", 14);
    const auto emojis = area.grid("EmojiDetailInfo", 2, 16);
    for (int i = 0; i < bots::ChatDataHandler::kEntriesPerGroup; ++i) {
        // What is kept is the label inside the shape, not the shape, so filling a slot later means
        // setting this text.
        detail.chatSlots.push_back(texts.shape("Slot", {580, 90}, lerp(ui::kSky, kWhite, 0.6f), ui::kRound)
                                       .text("Text")
                                       .fillHeight(4, 4)
                                       .wrap());
        detail.emojiSlots.push_back(
            emojis.shape("Slot", {284, 194}, lerp(ui::kCoin, kWhite, 0.7f)).text("Emoji", "", 120));
    }
    detail.chatDetailInfo = texts;
    detail.emojiDetailInfo = emojis;
}

// Puts every state of the offer into one row. The price and the buy button fill the width between
// the card's margins exactly, 256 + 20 + 316 = 592 = 640 - 2 * 24; with the select button and the
// purchased sign as well, the row would be far wider than the card, so they are meant as
// alternatives.
void addOffer(const Builder& row, ItemDetail& detail, StoreController& store) {
    const auto price = row.shape("PriceCoin", {256, 96}, ui::kSand, ui::kRound);
    detail.price = {price.icon("Icon", "Coin", 80).left(10), price.text("Text", "", 52).fillWidth(92, 20)};
    detail.detailViewPriceCoin = price;
    detail.detailViewBuyButton = row.button("BuyButton", "Buy", Tone::Primary)
                                     .width(316)
                                     .fontSize(52)
                                     .onClick(store, &StoreController::onPurchasePressed);
    detail.detailSelectButton = row.button("SelectButton", "Select", Tone::Positive)
                                    .width(440)
                                    .fontSize(52)
                                    .onClick(store, &StoreController::onSelectPressed);

    detail.detailSelectButton->require<ui::Button>().greysOut = false;

    const auto purchased = row.shape("PurchasedIcon", {440, 96}, ui::kLawn, ui::kRound);
    purchased.icon("Icon", "Tick", 56).left(44);
    purchased.text("Text", "Purchased", 48).color(kWhite).fillWidth(90, 24);
    detail.purchasedIcon = purchased;
}

// The area for the details stops 148 above the card's lower edge. The offer row reaches up to 28 +
// 104 = 132, which leaves a gap of 16.
void addDetail(const Builder& card, StoreController& store) {
    auto& detail = card.add<ItemDetail>();
    store.detail = detail;
    detail.detailTitleText = card.heading("DetailTitle").top(22);
    const auto area = card.group("Details").fill(24).top(114).bottom(148);
    addGearDetail(area.group("BaseDetailInfo"), detail);
    addPackDetails(area, detail);
    addOffer(card.row("Offer", 20).height(104).bottom(28), detail, store);
}

// Returns the whole well rather than its label, so that callers can place it and also reach its
// parts by name, such as "Icon".
Builder addCounter(const Builder& card, std::string name, std::string_view icon) {
    const auto well = card.shape(std::move(name), {440, 124}, ui::kSand, ui::kRound);
    well.icon("Icon", icon, 104).left(12);
    well.text("Amount", "0", 68).fillWidth(124, 32);
    return well;
}

// Fills in the counter fields of `store` on the way and returns the panel hidden, so the scene
// opens on the items.
Builder addCoinPanel(const Builder& body, StoreController& store) {
    const auto card = body.card("PurchaseCoinsView", {1240, 840}).y(14).popIn();
    card.heading("Title", "Get coins").top(32);
    const auto coins = addCounter(card, "PanelCoins", "Coin").top(130).x(240);
    store.playerCoinsTextPurchasePanel = coins;
    store.coinsCounterIcon = coins["Icon"];
    store.playerGTicketsTextPurchasePanel = addCounter(card, "PanelGoldTickets", "GoldTicket").top(130).x(-240);

    const auto offer = card.shape("AdOffer", {1120, 380}, lerp(ui::kSky, kWhite, 0.55f)).top(296);
    offer.icon("Pile", "Coins", 290).left(70);
    offer.heading("Title", "5 free coins").fontSize(76).fillWidth(400, 40).top(44);
    offer.text("Line", "for every short video that you watch").fillWidth(400, 40).top(136);
    const auto watch = offer.button("WatchAdButton", "Watch", Tone::Primary)
                           .size(500, 124)
                           .fontSize(56)
                           .withIcon("Video")
                           .right(110)
                           .bottom(44);
    // Keeps 120 free on either side of the button's 500, so the label has 260 and stays clear of
    // the video icon and the coin.
    watch["Text"].fillWidth(120, 120);
    store.watchAdCoinIcon =
        watch.onClick(store, &StoreController::watchAdForCoin).icon("WatchAdCoinIcon", "Coin", 80).right(28).y(4);
    card.body("Hint", "You also earn coins by winning online matches, and by exchanging gold tickets in the calendar.")
        .fontSize(36)
        .color(ui::kSoftInk)
        .fillWidth(140, 140)
        .height(110)
        .bottom(28);
    return card.hidden();
}

void buildStoreScene(World& world) {
    const auto canvas = buildFrontEnd(world);
    GameObject& controllers = world.create(StoreTabController::kObjectName);
    auto& navigation = controllers.add<StoreTabController>();
    auto& store = controllers.add<StoreController>();
    // Must come before addTabs, which writes the tabs through this reference.
    navigation.storeController = store;

    const auto body = addBody(canvas);
    const auto items = body.group("Items");
    addTabs(items.card("Lists", {1180, kPanelHeight}).color(ui::kSand).left(36).y(12), navigation);
    addDetail(items.card("Detail", {640, kPanelHeight}).right(36).y(12), store);
    navigation.itemsView = items;
    navigation.purchaseCoinsView = addCoinPanel(body, store);

    store.countUp = controllers.add<shell::CoinCountUp>();
    store.countUp->canvas = Builder::canvas(world, "CoinCanvas", 5);
    // Reads a field that addCoinPanel sets, so this has to stay below that call.
    store.countUp->counter = store.playerCoinsTextPurchasePanel;

    const Header header = addHeader(canvas, "Store");
    // The header's buttons go to the tab controller, which knows both views: the items and the
    // coin panel.
    header.back.onClick(navigation, &StoreTabController::onBackButtonPressed);
    header.coins.onClick(navigation, &StoreTabController::showPurchaseCoinsView);
}

}  // namespace

void addStore(Library& library) {
    library.addScene(scenes::kStore, buildStoreScene);
    addStoreCards(library);
}

}  // namespace varlo::content
