/*
 * Goes through a canvas's objects depth first, each parent before its children, and hands the
 * visitor what each has inherited. The placement is passed by value, so a change reaches the
 * descendants but not the siblings. The element list is shared by the whole walk and refilled at
 * each object, so a visitor may use its span only during the call.
 */
#include "engine/ui/walk.h"

#include "engine/ui/canvas.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/layout.h"

namespace varlo::ui {
namespace {

struct Walker {
    void enter(GameObject& object, Placement placement) {
        if (!object.activeSelf() || object.doomed()) return;
        const bool isRoot = placement.depth == 0;
        // A nested canvas is left out with everything below it.
        if (!isRoot && object.get<Canvas>()) return;

        // Layouts are run here, before the frame of any child is worked out.
        gather(object, placement);
        const Rect* rect = object.get<Rect>();
        if (rect && !isRoot) placement.frame = rect->frameWithin(placement.frame);
        if (rect) placement.opacity *= rect->opacity;
        if (placement.frame.collapsed()) return;
        visit(object, placement, elements);

        // Set after the visit, so it cuts the children and not the object itself.
        if (rect && rect->clips) placement.clip = placement.clip.within(placement.frame.onScreen());
        ++placement.depth;
        for (GameObject* child : object.children()) enter(*child, placement);
    }

    void gather(const GameObject& object, Placement& placement) {
        elements.clear();
        for (const auto& component : object.components()) {
            auto* element = component->live() ? dynamic_cast<Element*>(component.get()) : nullptr;
            if (element) elements.push_back(element);
        }
        for (Element* element : elements) {
            if (auto* layout = dynamic_cast<Layout*>(element)) layout->arrange();
            if (const auto* button = dynamic_cast<Button*>(element)) {
                placement.sunk |= button->pressed();
                placement.greyed |= !button->interactable && button->greysOut;
            }
        }
    }

    const Visitor& visit;
    std::vector<Element*> elements;
};

}  // namespace

void walk(const Canvas& canvas, const Visitor& visit) {
    const Frame frame = canvas.frame();
    Walker{visit}.enter(canvas.object(), {.frame = frame, .clip = frame.onScreen()});
}

}  // namespace varlo::ui
