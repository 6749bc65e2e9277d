/*
 * Places and styles interface objects by writing to their `Rect` and their components, one small
 * change per call. Along each axis a rectangle is either pinned, with both anchors at one point
 * and `sizeDelta` as its size, or stretched, with `sizeDelta` as minus the sum of its gaps. The
 * placing calls ask `stretches` which of the two they have, and go through `pin` or `stretch` to
 * change it, so the order of calls in a chain matters.
 */
#include "engine/ui/builder.h"

#include <stdexcept>

#include <fmt/core.h>

namespace varlo::ui {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;

bool stretches(const Rect& rect, int axis) {
    return rect.anchorMin[axis] != rect.anchorMax[axis];
}

// Sets the pivot along with the anchors, so `offset` runs from a point of the parent to the same
// point of this rectangle. `sizeDelta` is left alone, so whoever pins a stretched axis must set a
// size afterwards.
void pin(Rect& rect, int axis, float anchor, float offset) {
    rect.anchorMin[axis] = rect.anchorMax[axis] = rect.pivot[axis] = anchor;
    rect.anchoredPosition[axis] = offset;
}

/// Of a rectangle that stretches: its gaps to the parent's low and high edges.
Vec2 gapsOf(const Rect& rect, int axis) {
    // Undoes `stretch`: position -16, size delta -80 and pivot 0.5 give a low gap of -16 + 40 = 24
    // and a high gap of 80 - 24 = 56.
    const float low = rect.anchoredPosition[axis] - rect.sizeDelta[axis] * rect.pivot[axis];
    return {low, -rect.sizeDelta[axis] - low};
}

// A stretched rectangle keeps its size and only shifts: after gaps of 10 and 30, an offset of 0
// makes both 20.
void placeCentre(Rect& rect, int axis, float offset) {
    if (!stretches(rect, axis)) return pin(rect, axis, 0.5f, offset);
    rect.anchoredPosition[axis] = offset;
}

}  // namespace

// Keeps a plain pointer, so a builder must not be used after its object is gone.
Builder::Builder(GameObject& object) : object_(&object) {
    if (!object.get<Rect>()) object.add<Rect>().fillParent();
}

Builder Builder::operator[](std::string_view name) const {
    GameObject* child = object_->findChild(name);
    if (!child) throw std::logic_error(fmt::format("\"{}\" has no descendant \"{}\"", object_->name(), name));
    return *child;
}

// `side` is 0 for the low edge (left, bottom) and 1 for the high one. Gaps count inwards, so at
// the high edge the offset is negative: `top(48)` pins at 1 with -48.
Builder Builder::edge(int axis, float side, float gap) const {
    if (stretches(rect(), axis)) {
        const Vec2 gaps = gapsOf(rect(), axis);
        return side == 0 ? stretch(axis, gap, gaps[1]) : stretch(axis, gaps[0], gap);
    }
    pin(rect(), axis, side, side == 0 ? gap : -gap);
    return *this;
}

Builder Builder::stretch(int axis, float lowGap, float highGap) const {
    Rect& own = rect();
    // `pin` sets both anchors, so it must come before they are spread. Gaps of 24 and 56 give
    // position -16 and size delta -80, which in a parent 1000 wide is a width of 920.
    pin(own, axis, 0.5f, (lowGap - highGap) / 2);
    own.anchorMin[axis] = 0;
    own.anchorMax[axis] = 1;
    own.sizeDelta[axis] = -lowGap - highGap;
    return *this;
}

Builder Builder::top(float gap) const {
    return edge(kY, 1, gap);
}

Builder Builder::bottom(float gap) const {
    return edge(kY, 0, gap);
}

Builder Builder::left(float gap) const {
    // Only a centred text on this very object is realigned, so an alignment chosen earlier stays,
    // and a button moved to the left keeps its label centred.
    if (Text* text = object_->get<Text>(); text && text->style.align == Align::Centre) align(Align::Left);
    return edge(kX, 0, gap);
}

Builder Builder::right(float gap) const {
    if (Text* text = object_->get<Text>(); text && text->style.align == Align::Centre) align(Align::Right);
    return edge(kX, 1, gap);
}

Builder Builder::x(float offset) const {
    placeCentre(rect(), kX, offset);
    return *this;
}

Builder Builder::y(float offset) const {
    placeCentre(rect(), kY, offset);
    return *this;
}

Builder Builder::anchor(const Vec2& fraction, const Vec2& offset) const {
    Rect& own = rect();
    // Read before the anchors change, because the size of a stretched rectangle depends on them.
    // It ends up pinned at the size it has now.
    const Vec2 size = own.size();
    own.anchorMin = own.anchorMax = fraction;
    own.pivot = Vec2{0.5f};
    own.anchoredPosition = offset;
    own.sizeDelta = size;
    return *this;
}

Builder Builder::pivot(const Vec2& fraction) const {
    Rect& own = rect();
    // Moves the position by as much as the pivot moves within the rectangle: at 200 wide, going
    // from 0.5 to 0 shifts it by -100. Later calls that pin would reset the pivot.
    own.anchoredPosition += (fraction - own.pivot) * own.sizeDelta;
    own.pivot = fraction;
    return *this;
}

Builder Builder::width(float width) const {
    // On a stretched axis `sizeDelta` would add to the parent's width, so the stretch ends first,
    // centred. A pinned one keeps its edge: `left(10).width(300)` spans 10 to 310.
    if (stretches(rect(), kX)) pin(rect(), kX, 0.5f, 0);
    rect().sizeDelta.x = width;
    return *this;
}

Builder Builder::height(float height) const {
    if (stretches(rect(), kY)) pin(rect(), kY, 0.5f, 0);
    rect().sizeDelta.y = height;
    return *this;
}

Builder Builder::fillWidth(float leftGap, float rightGap) const {
    return stretch(kX, leftGap, rightGap);
}

Builder Builder::fillHeight(float topGap, float bottomGap) const {
    // The gaps swap places because y points up, which makes the bottom the low edge.
    return stretch(kY, bottomGap, topGap);
}

Builder Builder::color(Color color) const {
    // Only an image on this object itself counts, while the text may also be a descendant's;
    // without either, `get` throws.
    Image* image = object_->get<Image>();
    (image ? image->color : get<Text>().color) = color;
    return *this;
}

Builder Builder::radius(float radius) const {
    get<Image>().cornerRadius = radius;
    return *this;
}

Builder Builder::border(float width, Color color) const {
    get<Image>().borderWidth = width;
    get<Image>().borderColor = color;
    return *this;
}

Builder Builder::shadow(float reach) const {
    get<Image>().shadow = reach;
    return *this;
}

Builder Builder::cover() const {
    get<Image>().fit = Fit::Cover;
    return *this;
}

Builder Builder::fontSize(float size) const {
    auto& text = get<Text>();
    text.style.size = size;
    // Uses the text's own rectangle, which for a button is the label's. It grows a pinned text to
    // fit but never shrinks it.
    if (!stretches(text.rect(), kY)) text.rect().sizeDelta.y = std::max(text.rect().sizeDelta.y, size);
    return *this;
}

Builder Builder::align(Align align) const {
    get<Text>().style.align = align;
    return *this;
}

Builder Builder::wrap() const {
    get<Text>().style.wraps = true;
    return *this;
}

Builder Builder::gravity(float gravity) const {
    get<Layout>().gravity = gravity;
    return *this;
}

Builder Builder::rotate(float degrees) const {
    rect().rotation = degrees;
    return *this;
}

Builder Builder::clip() const {
    rect().clips = true;
    return *this;
}

Builder Builder::blockTouches() const {
    // The flag sits on an `Image`, so an object without its own gets a clear one. Without it,
    // `get` could mark a child's image instead.
    if (!object_->get<Image>()) add<Image>().color = kClear;
    get<Image>().takesTouches = true;
    return *this;
}

Builder Builder::popIn() const {
    add<PopIn>();
    return *this;
}

Builder Builder::hidden() const {
    object_->setActive(false);
    return *this;
}

Builder Builder::tappable() const {
    if (!object_->get<Button>()) add<Button>();
    return *this;
}

Builder Builder::onClick(std::function<void()> action) const {
    // `tappable` first makes sure of a button on this object, so `get` does not find one further
    // down. A second call replaces the action.
    tappable().get<Button>().onClick = std::move(action);
    return *this;
}

}  // namespace varlo::ui
