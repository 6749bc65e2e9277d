/*
 * Makes the chat catalogue, the pages of sayings and emoji, and the chat widgets of a player's
 * panel. `addChat` registers the builders of the first three as templates. `addChatWidgets` works
 * on a live panel instead: it adds two bubbles, an icon and a picker with two tabs, and stores the
 * parts in the `UserChatHandler` and the picker's controller.
 */
#include "content/chat/chat.h"

#include "game/bots/chat/chat_data_handler.h"
#include "game/bots/chat/chat_selection_panel_controller.h"
#include "game/bots/chat/user_chat_handler.h"
#include "game/shell/widgets/page_scroll_controller.h"
#include "game/shell/widgets/text_background_content_size_fitter.h"

namespace varlo::content {
namespace {

using Picker = bots::ChatSelectionPanelController;

// Both names are used twice, to register the templates in `addChat` and to tell the catalogue of
// them in `buildCatalogue`. Sharing the constants keeps the two in step.
constexpr const char* kChatPage = "Chat/ChatSelectionPage";
constexpr const char* kEmojiPage = "Chat/EmojiSelectionPage";
constexpr Vec2 kPickerSize{700, 640};
/// A cell holds three lines at the smallest size, which the longest sayings need.
constexpr Vec2 kPageSize{676, 396};
constexpr float kCellGap = 10;

/// Returns the labels of its six cells.
std::vector<ui::Builder> addCells(GameObject& object, int columns) {
    const auto page = ui::Builder{object}.size(kPageSize.x, kPageSize.y);
    // Whole division, so the entries of a group must be a multiple of `columns`, or the remainder
    // would get no cell. Six entries give three rows of two sayings or two rows of three emoji.
    const int rows = bots::ChatDataHandler::kEntriesPerGroup / columns;
    const Vec2 slot = kPageSize / Vec2{columns, rows};
    std::vector<ui::Builder> labels;
    for (int index = 0; index < rows * columns; ++index) {
        const int row = index / columns;
        const auto cell = page.shape("Cell" + std::to_string(index), slot - kCellGap, kWhite, 22).border(3, ui::kSand);
        // Half the gap before each cell leaves 5 at the page's edges and 10 between cells. With
        // two columns a slot is 338 wide, so the cells run from 5 to 333 and from 343 to 671 of
        // the 676.
        cell.left(slot.x * static_cast<float>(index % columns) + kCellGap / 2)
            .top(slot.y * static_cast<float>(row) + kCellGap / 2);
        labels.push_back(cell.tappable().text("Text"));
    }
    return labels;
}

void buildChatPage(GameObject& object) {
    for (const ui::Builder& label : addCells(object, 2)) label.fillWidth(12, 12).fillHeight(4, 4).fontSize(36).wrap();
}

void buildEmojiPage(GameObject& object) {
    for (const ui::Builder& label : addCells(object, 3)) label.fill().fontSize(104);
}

void buildCatalogue(GameObject& object) {
    auto& catalogue = object.add<bots::ChatDataHandler>();
    catalogue.chatSelectionPage = kChatPage;
    catalogue.emojiSelectionPage = kEmojiPage;
}

// Fills in all of `tab` but its button, which `addPicker` adds. The pages end at 122 + 396 = 518,
// just above the icon well, whose top is at 640 - 13 - 104 = 523.
void addTab(const ui::Builder& picker, const std::string& name, Picker::Tab& tab) {
    const auto area = picker.group(name + "Tab");
    tab.area = area;
    tab.pager = area.scroll<shell::PageScrollController>(name + "Pages", kPageSize, ui::Axis::Horizontal).top(122);
    tab.iconStrip =
        area.scroll(name + "Icons", {kPageSize.x - 20, ui::kTouchSize}, ui::Axis::Horizontal).bottom(17).content();
}

Picker& addPicker(const ui::Builder& card) {
    auto& picker = card.add<Picker>();
    card.shape("IconWell", {kPageSize.x - kCellGap, 104}, ui::kSand, 22).bottom(13);
    addTab(card, "Chat", picker.chatTab);
    addTab(card, "Emoji", picker.emojiTab);
    const auto tabButton = [&](const char* name, const char* label, const char* icon) {
        return card.button(name, label).size(270, ui::kTouchSize).top(16).withIcon(icon);
    };
    // The tab buttons run from 17 to 287 and from 301 to 571, which leaves the right end of the
    // row to the close button.
    picker.chatTab.button = tabButton("ChatTabButton", "Chat", "Chat").left(17).onClick(picker, &Picker::showChatTab);
    picker.emojiTab.button =
        tabButton("EmojiTabButton", "Emoji", "Smile").left(301).onClick(picker, &Picker::showEmojiTab);
    card.iconButton("CloseChatButton", "Close", ui::Tone::Danger, ui::kTouchSize)
        .top(16)
        .right(17)
        .onClick(picker, &Picker::hideChatPicker, true);
    return picker;
}

/// A point at the tip of a bubble's tail, from which the bubble grows. Returns the bubble's body.
ui::Builder addBubble(const ui::Builder& tip, const Vec2& size, float away) {
    const auto body = tip.shape("Background", size, kWhite, 34).shadow(10);
    // The pivot lies on the edge nearest the tip, so a body that changes size grows away from the
    // tip and not over it. `away` is 1 for a bubble above its tip and -1 for one below.
    body.rect().pivot = {0.5f, away > 0 ? 0 : 1};
    body.rect().anchoredPosition = {0, away * 18};
    // A square of 30 turned by 45 degrees reaches about 21 from its centre. Centred 20 away, it
    // has one corner at the tip and the opposite one hidden in the body, which starts at 18.
    tip.shape("Tail", {30, 30}, kWhite, 5).y(away * 20).rotate(45);
    return body;
}

}  // namespace

void addChat(Library& library, Context& /*context*/) {
    library.addTemplate("Persistent/ChatData", buildCatalogue);
    library.addTemplate(kChatPage, buildChatPage);
    library.addTemplate(kEmojiPage, buildEmojiPage);
}

void addChatWidgets(const ui::Builder& panel, ChatSide side, float offset) {
    const float away = side == ChatSide::Above ? 1 : -1;
    const Vec2 edge{0.5f, side == ChatSide::Above ? 1 : 0};
    auto& bubbles = panel.add<bots::UserChatHandler>();

    // A group of no size serves as the tip, 6 outside the edge. The words' bubble below uses the
    // same point.
    const auto emoji = panel.group("EmojiChat", {0, 0}).anchor(edge, {offset, away * 6});
    bubbles.emojiImage = addBubble(emoji, {148, 136}, away).text("Emoji").fill().fontSize(92);
    bubbles.emojiChatObject = emoji;

    const auto words = panel.group("ChatPanel", {0, 0}).anchor(edge, {offset, away * 6});
    const auto background = addBubble(words, {200, 90}, away);
    const auto text = background.text("ChatText", "", 38).size(160, 50).wrap();
    auto& fitter = background.add<shell::TextBackgroundContentSizeFitter>();
    fitter.textObject = text;
    fitter.padding = 22;
    fitter.maxTextWidth = 330;
    bubbles.chatText = text;
    bubbles.chatPanel = words;

    const auto icon = panel.iconButton("ChatIcon", "Chat", ui::Tone::Secondary, ui::kTouchSize);
    bubbles.chatIcon = icon.anchor(edge, {offset, away * 62});

    // The card is 640 high, so a centre at -332 puts its top 12 below the edge. Only then does the
    // pivot move to the top middle, from where the card opens downwards. Scale 0 keeps it out of
    // sight until then.
    const auto card = panel.card("ChatSelectionPanel", kPickerSize).anchor(edge, {0, -12 - kPickerSize.y / 2});
    card.pivot({0.5f, 1}).rect().setScale(0);
    Picker& picker = addPicker(card);
    picker.chatButton = icon.onClick(picker, &Picker::showChatPicker);
}

}  // namespace varlo::content
