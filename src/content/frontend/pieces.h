#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/builder.h"
#include "game/shell/widgets/course_card.h"
#include "game/shell/widgets/level_bar.h"

/// Pieces of interface that several screens show.
namespace varlo::content {

/// "LevelProgressBackground" with its "LevelProgressForeground" and, in a star at its end, "LevelText". It converts to
/// a `Ref<shell::LevelBar>`.
ui::Builder addLevelBar(const ui::Builder& parent, float width);

/// A star with a number, which converts to a `Ref<ui::Text>`.
ui::Builder addLevelStar(const ui::Builder& parent, std::string name, float size = 72, std::string textName = "Text");

/// A dark pill with a coin ("Icon") and a number; it converts to a `Ref<ui::Text>`.
ui::Builder addPriceTag(const ui::Builder& parent, std::string name, std::string textName = "Text");

/// Makes `sheet` a popup with a "Title", a "Message" and a "Button", and returns its card.
ui::Builder fillNotice(const ui::Builder& sheet, std::string title, std::string message);
/// The same as a hidden child, which is returned.
ui::Builder addNotice(const ui::Builder& parent, std::string name, std::string title, std::string message,
                      std::function<void()> onOkay);

struct CourseCards {
    /// Four to a row make a grid 4 * width + 72 wide and 2 * height + 24 high. With 0 they stand in one row, for a
    /// parent that is the content of a `strip`.
    int columns = 4;
    Vec2 size{400, 330};
    /// Shows each room's price in "Level<index>CostText".
    bool showsPrices = true;
    /// Takes the index in the course table.
    std::function<void(int)> onPick;
};

/// A card named "Course<id>" for every course, in the order of the course table; a grid is centred in `parent`.
std::vector<Ref<shell::CourseCard>> addCourseCards(const ui::Builder& parent, const CourseCards& options);

}  // namespace varlo::content
