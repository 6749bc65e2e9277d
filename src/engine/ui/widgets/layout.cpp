/*
 * Lays the children out along one axis by adding up their depths, then setting each one's anchor
 * and offset, and in a grid a second time for the column. Nothing is kept between calls, so each
 * call works from the children's current sizes.
 */
#include "engine/ui/widgets/layout.h"

#include "engine/core/animator.h"

namespace varlo::ui {
namespace {

/// Puts the item's middle at `offset` from the point `anchor` of its parent, along one axis.
void put(Rect& item, int axis, float anchor, float offset) {
    item.anchorMin[axis] = item.anchorMax[axis] = anchor;
    // A pivot off the middle is made up for: with pivot 0 the position lies half a size before the
    // middle.
    item.anchoredPosition[axis] = offset + (item.pivot[axis] - 0.5f) * item.sizeDelta[axis];
}

}  // namespace

void Layout::arrange() {
    std::vector<Rect*> items;
    for (const GameObject* child : object().children())
        if (Rect* item = child->get<Rect>(); item && child->activeSelf() && !child->doomed()) items.push_back(item);

    const int along = flow == Flow::Row ? 0 : 1;
    const size_t perLine = flow == Flow::Grid ? std::max(columns, 1) : 1;
    const auto depthOf = [&](size_t i) { return std::max(items[flow == Flow::Grid ? 0 : i]->sizeDelta[along], 0.0f); };
    float length = 2 * padding - (items.empty() ? 0 : spacing);
    for (size_t i = 0; i < items.size(); i += perLine) length += depthOf(i) + spacing;
    if (fitsChildren) rect().sizeDelta[along] = length;

    // Rows run to the right from the left edge, and the others down from the top.
    const float direction = along == 0 ? 1 : -1;
    const float anchor = along == 0 ? gravity : 1 - gravity;
    // Two children 100 deep, with spacing 10, padding 5 and gravity 0.5, give length 220 and a
    // cursor of -105, so their middles lie at -55 and 55.
    float cursor = padding - length * gravity;
    for (size_t i = 0; i < items.size(); ++i) {
        Rect& item = *items[i];
        put(item, along, anchor, direction * (cursor + depthOf(i) / 2));
        const auto column = static_cast<float>(i % perLine);
        // Columns are centred: three of them get the factors -1, 0 and 1.
        if (flow == Flow::Grid) put(item, 0, 0.5f, (column - (perLine - 1) / 2.0f) * (items[0]->sizeDelta.x + spacing));
        if (i % perLine == perLine - 1) cursor += depthOf(i) + spacing;
    }
}

void PopIn::onEnable() {
    constexpr float kTime = 0.22f;
    constexpr float kStartScale = 0.9f;
    run(tween(kTime, [this](float t) { rect().setScale(kStartScale + (1 - kStartScale) * ease::pop(t)); }));
}

}  // namespace varlo::ui
