#pragma once

#include "engine/core/game_object.h"

namespace varlo::ui {

/// A rectangle aligned with the axes; y runs upwards.
struct Box {
    Vec2 min;
    Vec2 max;

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) * 0.5f; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(const Vec2& point) const { return !empty() && glm::clamp(point, min, max) == point; }
    Box grown(float by) const { return {min - by, max + by}; }
    Box moved(const Vec2& by) const { return {min + by, max + by}; }
    Box within(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

/// Where a rectangle has ended up: its box in its own units, around its pivot, and the way from those to the screen.
struct Frame {
    Box box;
    Vec2 origin;
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};

    Vec2 toScreen(const Vec2& local) const { return origin + xAxis * local.x + yAxis * local.y; }
    /// Zero while it is `collapsed`.
    Vec2 toLocal(const Vec2& screen) const;
    /// Scaled to nothing.
    bool collapsed() const;
    /// The smallest box of screen pixels around it.
    Box onScreen() const;
};

/// The place of an interface object within its parent's, in canvas units with y upwards.
///
/// The anchors are fractions of the parent. Along an axis on which they are apart the rectangle stretches with its
/// parent, and `sizeDelta` is what it adds to the distance between them.
class Rect final : public Component {
public:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    /// The point that `anchoredPosition` places, and that it turns and scales around.
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{100};
    /// Degrees, anticlockwise.
    float rotation = 0;
    /// Fades it with its descendants. They take touches all the same.
    float opacity = 1;
    /// Masks its descendants: what lies outside is neither drawn nor touched.
    bool clips = false;

    /// Both anchors and the pivot at once.
    void anchorTo(const Vec2& point) { anchorMin = anchorMax = pivot = point; }
    void fillParent(float margin = 0);

    /// Its real size, whatever the anchors.
    Vec2 size() const;
    float width() const { return size().x; }
    float height() const { return size().y; }
    void setSize(const Vec2& size);
    void setWidth(float width) { setSize({width, height()}); }
    void setHeight(float height) { setSize({width(), height}); }

    /// This is its object's local scale. At 0 it is neither drawn nor touched.
    Vec2 scale() const { return object().localScale(); }
    void setScale(const Vec2& scale) { object().setLocalScale(Vec3{scale, 1}); }
    void setScale(float scale) { setScale(Vec2{scale}); }

    /// Of its pivot, in screen pixels from the bottom left.
    Vec2 screenPosition() const { return frame().origin; }
    void setScreenPosition(const Vec2& position);
    Box screenBox() const { return frame().onScreen(); }
    Vec2 screenCentre() const { return screenBox().centre(); }
    /// Local points are in its own units, from its pivot.
    Vec2 toScreen(const Vec2& local) const { return frame().toScreen(local); }
    Vec2 toLocal(const Vec2& screen) const { return frame().toLocal(screen); }
    bool contains(const Vec2& screen) const;

    Frame frame() const;
    Frame frameWithin(const Frame& parent) const;

private:
    Frame parentFrame() const;
};

/// The object's rectangle, which is added when it has none.
Rect& rectOf(GameObject& object);

}  // namespace varlo::ui
