#pragma once

#include "content/courses/course.h"
#include "engine/core/library.h"
#include "engine/ui/builder.h"

namespace varlo::match {
class GameController;
}

/// The interface of a match scene. Each function hands what it builds to the match controller.
namespace varlo::content {

/// The reward gem and the four pick-up popups.
void addDisplayTemplates(Library& library);
/// The dot beside a hoop.
void addMapTemplates(Library& library);

/// Returns the "Canvas". The others come after it.
ui::Builder addMatchDisplay(match::GameController& game);
void addExitMenu(match::GameController& game, const ui::Builder& canvas);
void addMap(match::GameController& game, const CourseLayout& layout);
void addResultsPanel(match::GameController& game, const ui::Builder& canvas);
void addTutorial(match::GameController& game, const ui::Builder& canvas);

/// From the edge of the screen to the buttons in its corners.
inline constexpr float kCornerGap = 28;

}  // namespace varlo::content
