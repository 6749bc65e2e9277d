/*
 * Lays out one friend's row and points its FriendCell at the parts it works with: the button,
 * highlight, portrait, level star, name and pending caption.
 */
#include "content/friends/friend_cell_template.h"

#include "content/frontend/pieces.h"
#include "game/account/friends/friend_cell.h"

namespace varlo::content {

void buildFriendCell(GameObject& object) {
    constexpr float kRadius = 22;
    const auto row = ui::Builder{object}.height(124).fillWidth().tappable();
    auto& cell = row.add<account::FriendCell>();
    cell.button = row;
    row.shape("Background", {}, kWhite, kRadius).fill().border(3, ui::kSand);

    const auto highlight = row.shape("Highlight", {}, Color::hex(0xDFF3D6), kRadius).fill().border(5, ui::kLawn);
    highlight.shape("Badge", {56, 56}, ui::kLawn, ui::kRound).right(20).icon("Icon", "Tick", 38);
    cell.highlight = highlight.hidden();

    const auto frame = row.group("ProfPicBackground", {100, 100}).left(14);
    cell.picture = frame.portrait("ProfPic", "", 100);
    cell.level = addLevelStar(frame, "LevelStar", 62).at(40, -28);
    // The text starts at 148, clear of the 100 wide portrait that begins at 14.
    cell.name = row.text("Name").fillWidth(0, 84).left(148);
    cell.pending = row.caption("PendingText", "Pending").left(148).y(-26);
}

}  // namespace varlo::content
