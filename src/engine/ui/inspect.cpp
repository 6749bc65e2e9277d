#include "engine/ui/inspect.h"

#include <fmt/core.h>

#include "engine/ui/canvas.h"
#include "engine/ui/system.h"
#include "engine/ui/walk.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/text.h"

namespace varlo::ui {
namespace {

void walkAll(Context& context, const Visitor& visit) {
    for (const Canvas* canvas : context.shared<System>().canvases()) walk(*canvas, visit);
}

bool answersTo(const GameObject& object, std::string_view wanted) {
    const Text* text = object.get<Text>();
    if (object.name() == wanted || (text && text->text() == wanted)) return true;

    const size_t slash = wanted.rfind('/');
    if (slash == wanted.npos || !answersTo(object, wanted.substr(slash + 1))) return false;
    for (const GameObject* above = object.parent(); above; above = above->parent())
        if (answersTo(*above, wanted.substr(0, slash))) return true;
    return false;
}

/// A touch reaches a widget when it stops on it, inside it, or on a control of which it is a part.
TapTarget aimAt(const System& system, GameObject& object) {
    scrollIntoView(object);
    const Vec2 point = rectOf(object).screenCentre();
    const GameObject* front = system.objectAt(point);
    if (!front) return {.problem = "takes no touch"};
    const Control* control = system.controlAt(point);
    if (front->isWithin(object) || (control && object.isWithin(control->object()))) return {.point = point};
    return {.problem = fmt::format("would not get the touch: \"{}\" takes it", front->name())};
}

}  // namespace

std::vector<Widget> visibleWidgets(Context& context) {
    std::vector<Widget> widgets;
    walkAll(context, [&](GameObject& object, const Placement& place, std::span<Element* const> elements) {
        Widget widget{.object = &object, .name = object.name(), .box = place.frame.onScreen(), .depth = place.depth};
        if (place.opacity <= 0 || widget.box.within(place.clip).empty()) return;
        for (const Element* element : elements) {
            widget.control |= dynamic_cast<const Control*>(element) != nullptr;
            if (const auto* image = dynamic_cast<const Image*>(element)) widget.picture = image->pictureName();
            if (const auto* text = dynamic_cast<const Text*>(element)) {
                widget.text = text->text();
                widget.truncated = text->truncated();
            }
        }
        widgets.push_back(std::move(widget));
    });
    return widgets;
}

void scrollIntoView(GameObject& object) {
    for (GameObject* above = object.parent(); above; above = above->parent()) {
        ScrollView* view = above->get<ScrollView>();
        if (view && object.isWithin(view->content->object())) view->reveal(rectOf(object));
    }
}

TapTarget findTapTarget(Context& context, std::string_view nameOrText) {
    std::vector<GameObject*> matches;
    walkAll(context, [&](GameObject& object, const Placement&, std::span<Element* const>) {
        if (answersTo(object, nameOrText)) matches.push_back(&object);
    });
    // A title often reads the same as the button that acts on it.
    std::ranges::stable_partition(matches, [](const GameObject* match) { return match->getInParents<Control>(); });

    std::string problem = "is not on the screen";
    for (GameObject* match : matches) {
        TapTarget target = aimAt(context.shared<System>(), *match);
        if (target.point) return target;
        if (match == matches.front()) problem = std::move(target.problem);
    }
    return {.problem = fmt::format("\"{}\" {}", nameOrText, problem)};
}

}  // namespace varlo::ui
