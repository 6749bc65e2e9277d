#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/rect.h"

/// The interface as a player sees it, for tools and tests that play by touch.
namespace varlo::ui {

struct Widget {
    GameObject* object = nullptr;
    std::string name;
    /// Of a text, in full even where it is cut short; a password is given as its dots.
    std::string text;
    /// The resource name of an image's picture.
    std::string picture;
    /// In screen pixels from the bottom left.
    Box box;
    int depth = 0;
    /// It answers touches itself.
    bool control = false;
    /// A text that did not fit, and ends in an ellipsis.
    bool truncated = false;
};

/// Everything that is at least partly on the screen, in drawing order. It may lie behind something else.
std::vector<Widget> visibleWidgets(Context& context);

/// Scrolls every scroll view around `object` by the least that shows it.
void scrollIntoView(GameObject& object);

struct TapTarget {
    std::optional<Vec2> point;
    /// Why there is no point.
    std::string problem;
};

/// Where to touch the widget of that name or text, after scrolling it into view. Of several, the first that a touch
/// would reach is taken. "Card/Buy" is a "Buy" somewhere inside a "Card".
TapTarget findTapTarget(Context& context, std::string_view nameOrText);

}  // namespace varlo::ui
