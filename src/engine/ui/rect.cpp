#include "engine/ui/rect.h"

#include "engine/ui/canvas.h"

namespace varlo::ui {
namespace {

float cross(const Vec2& a, const Vec2& b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

bool Frame::collapsed() const {
    return std::abs(cross(xAxis, yAxis)) < 1e-8f;
}

Vec2 Frame::toLocal(const Vec2& screen) const {
    if (collapsed()) return Vec2{0};
    const Vec2 offset = screen - origin;
    return Vec2{cross(offset, yAxis), cross(xAxis, offset)} / cross(xAxis, yAxis);
}

Box Frame::onScreen() const {
    const Vec2 centre = toScreen(box.centre());
    const Vec2 half = glm::abs(box.size()) * 0.5f;
    const Vec2 reach = glm::abs(xAxis) * half.x + glm::abs(yAxis) * half.y;
    return {centre - reach, centre + reach};
}

void Rect::fillParent(float margin) {
    anchorMin = Vec2{0};
    anchorMax = Vec2{1};
    pivot = Vec2{0.5f};
    anchoredPosition = Vec2{0};
    sizeDelta = Vec2{-2 * margin};
}

Vec2 Rect::size() const {
    return frame().box.size();
}

void Rect::setSize(const Vec2& size) {
    sizeDelta = anchorMin == anchorMax ? size : size - parentFrame().box.size() * (anchorMax - anchorMin);
}

void Rect::setScreenPosition(const Vec2& position) {
    const Frame parent = parentFrame();
    anchoredPosition += parent.toLocal(position) - parent.toLocal(frameWithin(parent).origin);
}

bool Rect::contains(const Vec2& screen) const {
    const Frame own = frame();
    return !own.collapsed() && own.box.contains(own.toLocal(screen));
}

Frame Rect::frame() const {
    const Canvas* canvas = object().get<Canvas>();
    return canvas ? canvas->frame() : frameWithin(parentFrame());
}

Frame Rect::frameWithin(const Frame& parent) const {
    const Vec2 low = parent.box.min + parent.box.size() * anchorMin;
    const Vec2 span = parent.box.size() * (anchorMax - anchorMin);
    const Vec2 extent = span + sizeDelta;
    const float cosine = std::cos(rotation * kDegToRad);
    const float sine = std::sin(rotation * kDegToRad);
    return {.box = {-extent * pivot, extent * (1.0f - pivot)},
            .origin = parent.toScreen(low + span * pivot + anchoredPosition),
            .xAxis = (parent.xAxis * cosine + parent.yAxis * sine) * scale().x,
            .yAxis = (parent.yAxis * cosine - parent.xAxis * sine) * scale().y};
}

Frame Rect::parentFrame() const {
    const Rect* above = object().parent() ? object().parent()->getInParents<Rect>() : nullptr;
    return above ? above->frame() : Frame{};
}

Rect& rectOf(GameObject& object) {
    Rect* rect = object.get<Rect>();
    return rect ? *rect : object.add<Rect>();
}

}  // namespace varlo::ui
