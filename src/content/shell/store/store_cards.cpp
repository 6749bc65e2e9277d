/*
 * Builds the store's card templates for gear, chat and emoji packs. They share one face, which
 * puts a `StoreCellController` on the card, and the later steps find that controller again by
 * walking up from whatever part they are given. Each builder then fills in the controller's fields
 * for its own kind of card. The face must come first, since the other helpers rely on the
 * controller being there.
 */
#include "content/shell/store/store_cards.h"

#include "content/frontend/pieces.h"
#include "game/shell/store/store_cell_controller.h"

namespace varlo::content {
namespace {

using shell::StoreCellController;
using ui::Builder;

constexpr Vec2 kCardSize{548, 252};

// Returned hidden. Its size of 176 by 52 matches the status slot, so one badge can take the place
// of another.
Builder addBadge(const Builder& face, std::string name, std::string text, Color color) {
    const auto badge = face.shape(std::move(name), {176, 52}, color, ui::kRound);
    badge.text("Text", std::move(text), 32).fill(8).color(kWhite);
    return badge.hidden();
}

/// What all cards share. Returns the face.
Builder addFace(GameObject& object) {
    const auto card = Builder{object}.size(kCardSize.x, kCardSize.y);
    auto& cell = card.add<StoreCellController>();
    const auto face = card.shape("CellBackground", kCardSize, kWhite, 24).tappable();
    face.get<ui::Image>().lip = 6;
    cell.button = face;
    // A negative fill lets the frame reach 4 beyond the face, and its corner radius of 28 is the
    // face's 24 plus those 4.
    cell.highlight = face.shape("Highlight", {}, kClear, 28).fill(-4).border(8, ui::kPrimary).hidden();
    cell.title = face.text("Title", "", 40).top(14);
    return face;
}

// Works only for parts inside a card made by `addFace`. The result is dereferenced unchecked, so a
// part from elsewhere has no controller to return.
StoreCellController& cellOf(const Builder& face) {
    return *face.object().getInParents<StoreCellController>();
}

/// The price, and the badge that takes its place once the item is owned.
void addPrice(const Builder& slot) {
    StoreCellController& cell = cellOf(slot);
    const auto tag = addPriceTag(slot, "PriceBadge");
    cell.price = {tag["Icon"], tag};
    cell.priceBadge = tag;
    cell.ownedBadge = addBadge(slot, "OwnedBadge", "Owned", ui::kSecondary);
}

void buildGearCard(GameObject& object) {
    const auto face = addFace(object);
    StoreCellController& cell = cellOf(face);
    const auto well = face.shape("Well", {196, 196}, lerp(ui::kSky, kWhite, 0.55f), 18).left(16).top(16);
    cell.picture = well.image("ItemImage", "", {156, 156}).top(8);
    // The well ends at 16 + 196 = 212, so the title and the stats start at 230 to clear it.
    face["Title"].left(230).right(16);
    cell.stats = addStatBars(face.group("ItemInfoBackground").fill(22).left(230).top(76), 30, 20);

    // The slot hangs 24 below the well and ends at 236 on a card 252 high. Price, owned and
    // selected badges share it, so only one should show at a time.
    const auto slot = well.group("Status", {176, 52}).bottom(-24);
    addPrice(slot);
    cell.selectedButton = addBadge(slot, "SelectedBadge", "Selected", ui::kLawn);
}

// The common part of chat and emoji cards. The title stops 210 from the right, because the price
// slot takes 18 + 176 = 194 there. Unlike on gear cards, the selected mark has a place of its own
// and does not cover the slot.
Builder addPackFace(GameObject& object) {
    const auto face = addFace(object);
    face["Title"].left(24).right(210);
    addPrice(face.group("Status", {176, 52}).top(16).right(18));
    const auto mark = face.shape("SelectedBadge", {52, 52}, ui::kPrimary, ui::kRound).right(18).bottom(22).hidden();
    mark.icon("Icon", "Forward", 30).color(ui::kInk);
    cellOf(face).selectedButton = mark;
    return face;
}

void buildChatCard(GameObject& object) {
    const auto face = addPackFace(object);
    // The bubbles span 84 to 150 and 160 to 226. They are added from top to bottom, and `previews`
    // keeps that order.
    for (const float top : {84.0f, 160.0f}) {
        const auto bubble =
            face.shape("Preview", {440, 66}, lerp(ui::kSky, kWhite, 0.65f), ui::kRound).left(22).top(top);
        cellOf(face).previews.push_back(bubble.text("Text", "", 32));
    }
}

void buildEmojiCard(GameObject& object) {
    const auto face = addPackFace(object);
    const auto well = face.shape("Previews", {440, 142}, lerp(ui::kCoin, kWhite, 0.75f), 33).left(22).top(84);
    // Centres 170 apart with a width of 140 leave 30 between the two emojis, which are added from
    // left to right.
    for (const float x : {-85.0f, 85.0f}) cellOf(face).previews.push_back(well.text("Preview", "", 96).width(140).x(x));
}

}  // namespace

shell::StatBars addStatBars(const ui::Builder& area, float fontSize, float barHeight) {
    constexpr std::array kColors{ui::kSecondary, ui::kLawn, ui::kPrimary};
    const float labelWidth = fontSize * 3.2f;
    shell::StatBars bars;
    const auto lines = area.column("Stats", fontSize * 0.3f);
    for (size_t i = 0; i < kColors.size(); ++i) {
        const auto line = lines.group("InfoSection" + std::to_string(i + 1)).height(fontSize * 1.3f);
        bars.labels[i] = line.text("Label", "", fontSize).width(labelWidth).left().color(ui::kSoftInk);
        // The bar starts where the label ends and takes the remaining width. Only its inner `Fill`
        // is stored, as that is the part that shows the value.
        bars.fills[i] = line.bar("Bar", {0, barHeight}, kColors[i]).fillWidth(labelWidth, 0)["Fill"];
    }
    return bars;
}

void addStoreCards(Library& library) {
    // The lists' grid puts each card in its column, so one design serves both.
    for (const std::string column : {"Left", "Right"}) {
        // The column becomes the end of the name, as in "StoreSceneGOCellLeft", so these strings
        // must match the names the lists ask for.
        library.addTemplate("StoreSceneGOCell" + column, buildGearCard);
        library.addTemplate("StoreSceneChatCell" + column, buildChatCard);
        library.addTemplate("StoreSceneEmojiCell" + column, buildEmojiCard);
    }
}

}  // namespace varlo::content
