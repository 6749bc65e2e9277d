#pragma once

#include <string>
#include <string_view>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/look.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/layout.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/text.h"

namespace varlo::ui {

/// A handle on one interface object while a screen is put together. A widget call makes a child and returns its
/// builder; every other call changes this object and returns it. A builder converts to a `Ref` of its object, or of
/// the first component of that type in or under it.
///
///     ui::Builder popup{object};
///     auto& handler = popup.dim().add<QuitHandler>();
///     auto card = popup.card("Background", {900, 520}).popIn();
///     handler.title = card.heading("Title", "Leave?").top(48);
///     card.button("Button", "OK", Tone::Primary).bottom(40).onClick(handler, &QuitHandler::onOk);
///
/// A new widget is centred in its parent. Texts span their parent's width until they are given one.
class Builder {
public:
    /// An object without a rectangle gets one that fills its parent.
    Builder(GameObject& object);
    /// A new root object with a canvas.
    static Builder canvas(World& world, std::string name = "Canvas", int order = 0);

    /// Draws nothing. Without a size it fills its parent.
    Builder group(std::string name) const;
    Builder group(std::string name, const Vec2& size) const;
    /// A flat shape that lets touches through.
    Builder shape(std::string name, const Vec2& size, Color color, float radius = kCardRadius) const;
    /// Cream with a soft shadow; it stops touches.
    Builder card(std::string name, const Vec2& size) const;
    /// Fills this object, dims what is behind it and stops touches.
    Builder popup(std::string name) const { return group(std::move(name)).dim(); }
    /// `picture` may be left empty for a controller to set.
    Builder image(std::string name, std::string_view picture, const Vec2& size) const;
    /// The picture "Icons/<icon>". Plain symbols are white, to be tinted with `color`.
    Builder icon(std::string name, std::string_view icon, float size = 64) const;
    /// Round, with a white rim.
    Builder portrait(std::string name, std::string_view picture, float size) const;

    /// One line in ink.
    Builder text(std::string name, std::string text = {}, float size = 40) const;
    Builder heading(std::string name, std::string text = {}) const;
    /// One small line in soft ink.
    Builder caption(std::string name, std::string text = {}) const;
    /// Wrapped ink, three lines high until it is given a height.
    Builder body(std::string name, std::string text = {}) const;
    /// One line in white with a dark outline, for over the 3D view.
    Builder label(std::string name, std::string text = {}, float size = 48) const;

    /// A pill of 360 by 104 whose label is the child "Text".
    Builder button(std::string name, std::string label, Tone tone = Tone::Secondary) const;
    /// Round, with the child "Icon".
    Builder iconButton(std::string name, std::string_view icon, Tone tone = Tone::Secondary, float size = 104) const;
    /// 640 by 96.
    Builder field(std::string name, std::string placeholder = {}) const;
    /// A `Bar`, whose fill is the child "Fill".
    Builder bar(std::string name, const Vec2& size, Color color = kLawn) const;
    Builder slider(std::string name, float width = 480) const;

    /// These keep their children in order, centred, and fill their parent until they are given a size.
    Builder row(std::string name, float spacing = 24) const;
    Builder column(std::string name, float spacing = 24) const;
    Builder grid(std::string name, int columns, float spacing = 24) const;
    /// Scroll views whose `content` grows with the children that it keeps in a column, a grid or a row.
    Builder list(std::string name, const Vec2& size, float spacing = 16, int columns = 1) const;
    Builder strip(std::string name, const Vec2& size, float spacing = 24) const;
    /// A scroll view of type `View` whose `content` starts at its size and arranges nothing.
    template <class View = ScrollView>
    Builder scroll(std::string name, const Vec2& size, Axis axis) const {
        const Builder view = group(std::move(name), size);
        return view.scrolledBy(view.add<View>(), axis);
    }
    /// Of a scroll view: the child "Content".
    Builder content() const;
    /// A copy of a template, as a child.
    Builder instance(std::string_view path) const;

    /// Each of these places it along one axis, by its gap to that edge of its parent; one that stretches along the
    /// axis moves only that edge. The first of `left` and `right` also aligns a text.
    Builder top(float gap = 0) const;
    Builder bottom(float gap = 0) const;
    Builder left(float gap = 0) const;
    Builder right(float gap = 0) const;
    /// These place its centre from its parent's, with y upwards.
    Builder x(float offset) const;
    Builder y(float offset) const;
    Builder at(float offsetX, float offsetY) const { return x(offsetX).y(offsetY); }
    Builder centre() const { return at(0, 0); }
    /// Its centre at a fraction of its parent, from the bottom left.
    Builder anchor(const Vec2& fraction, const Vec2& offset = {}) const;
    /// Moves the point that it turns and scales around, and leaves it where it is. Call it after placing and sizing.
    Builder pivot(const Vec2& fraction) const;

    Builder size(float width, float height) const { return this->width(width).height(height); }
    Builder width(float width) const;
    Builder height(float height) const;
    /// These stretch it with its parent.
    Builder fill(float gap = 0) const { return fillWidth(gap, gap).fillHeight(gap, gap); }
    Builder fillWidth(float leftGap = 0, float rightGap = 0) const;
    Builder fillHeight(float topGap = 0, float bottomGap = 0) const;

    /// Of its image, or else its text.
    Builder color(Color color) const;
    /// Recolours a button with its label and icon.
    Builder tone(Tone tone) const;
    Builder radius(float radius) const;
    Builder border(float width, Color color = kWhite) const;
    Builder shadow(float reach = 18) const;
    /// Crops its picture to fill the rectangle.
    Builder cover() const;
    /// Puts "Icons/<icon>" before the label of a pill button. Size the button first.
    Builder withIcon(std::string_view icon) const;
    /// These three also reach the label of a button.
    Builder fontSize(float size) const;
    Builder align(Align align) const;
    Builder wrap() const;
    Builder gravity(float gravity) const;
    Builder rotate(float degrees) const;
    Builder clip() const;
    /// Makes this object itself the dimmed sheet of a popup.
    Builder dim() const;
    /// Stops touches without showing anything more.
    Builder blockTouches() const;
    Builder popIn() const;
    Builder hidden() const;

    /// Makes anything a button.
    Builder tappable() const;
    Builder onClick(std::function<void()> action) const;
    /// Calls a method of `owner`, with `args`, for as long as `owner` lives.
    template <class Owner, class Method, class... Args>
    Builder onClick(Owner& owner, Method method, Args... args) const {
        return onClick(guarded(owner, [&owner, method, args...] { (owner.*method)(args...); }));
    }

    GameObject& object() const { return *object_; }
    Rect& rect() const { return rectOf(*object_); }
    /// The descendant of that name; throws when there is none.
    Builder operator[](std::string_view name) const;
    template <class T, class... Args>
    T& add(Args&&... args) const {
        return object_->add<T>(std::forward<Args>(args)...);
    }
    /// The first `T` in or under it; throws when there is none.
    template <class T>
    T& get() const {
        T* found = object_->getInChildren<T>();
        return found ? *found : object_->require<T>();
    }
    template <class T>
    operator Ref<T>() const {
        if constexpr (std::is_same_v<T, GameObject>) {
            return object_;
        } else {
            return get<T>();
        }
    }

private:
    Builder edge(int axis, float side, float gap) const;
    Builder stretch(int axis, float lowGap, float highGap) const;
    Builder arranged(Flow flow, float spacing, int columns) const;
    Builder scrolledBy(ScrollView& view, Axis axis) const;

    GameObject* object_;
};

}  // namespace varlo::ui
