/*
 * Assembles the ready-made widgets from a few building blocks. `group` makes the child object,
 * `shape`, `image` and `text` give it something to draw, and the larger widgets chain these with
 * the placing and styling calls of `Builder`. Controls such as fields, bars and sliders then get
 * their component, whose references are filled from the builders of the parts. A part must exist
 * before the call that styles or looks it up, which fixes the order of many chains.
 */
#include "engine/ui/builder.h"

// The shared look: what each ready-made widget is made of.
namespace varlo::ui {
namespace {

constexpr float kLip = 9;
constexpr float kTextMargin = 24;
constexpr float kLineRoom = 1.3f;  // of the font's size

// The face starts white because `button` and `iconButton` colour it at the end through `tone`.
Builder pill(const Builder& parent, std::string name, const Vec2& size) {
    const Builder pill = parent.shape(std::move(name), size, kWhite, kRound).shadow(10).tappable();
    auto& face = pill.get<Image>();
    face.lip = kLip;
    face.sheen = 0.2f;
    return pill;
}

}  // namespace

Color colorOf(Tone tone) {
    // Indexed by the value of `Tone`, so the colours must stay in the order of its enumerators,
    // with one for each.
    constexpr Color kColors[] = {kPrimary, kSecondary, kLawn, kDanger, kWhite};
    return kColors[static_cast<int>(tone)];
}

Builder Builder::canvas(World& world, std::string name, int order) {
    const Builder root{world.create(std::move(name))};
    root.add<Canvas>(order);
    return root;
}

Builder Builder::group(std::string name) const {
    // The returned object becomes a builder through the constructor, which gives it a rectangle
    // that fills its parent if it has none.
    return object_->createChild(std::move(name));
}

Builder Builder::group(std::string name, const Vec2& size) const {
    // Setting a size ends the stretch on both axes and pins the centre, which is why a new widget
    // starts in the middle of its parent.
    return group(std::move(name)).size(size.x, size.y);
}

Builder Builder::instance(std::string_view path) const {
    return object_->world().instantiate(path, object_);
}

Builder Builder::shape(std::string name, const Vec2& size, Color color, float radius) const {
    const Builder child = group(std::move(name), size);
    // Has to come before `color`, which would otherwise look for a text.
    child.add<Image>();
    return child.color(color).radius(radius);
}

Builder Builder::card(std::string name, const Vec2& size) const {
    // The shape already has an image, so `blockTouches` only sets its flag and the cream stays.
    return shape(std::move(name), size, kCream).shadow().blockTouches();
}

Builder Builder::image(std::string name, std::string_view picture, const Vec2& size) const {
    const Builder child = group(std::move(name), size);
    child.add<Image>().setPicture(picture);
    return child;
}

Builder Builder::icon(std::string name, std::string_view icon, float size) const {
    return image(std::move(name), "Icons/" + std::string{icon}, Vec2{size});
}

Builder Builder::portrait(std::string name, std::string_view picture, float size) const {
    // The rim is 4% of the size but at least 4 units: 8 for a portrait of 200, and 4 rather than
    // 2.56 for one of 64.
    return image(std::move(name), picture, Vec2{size}).cover().radius(kRound).border(std::max(size * 0.04f, 4.0f));
}

Builder Builder::text(std::string name, std::string text, float size) const {
    // The height leaves room for one line, 52 at size 40. As that is more than the font's size,
    // `fontSize` below keeps it.
    const Builder child = group(std::move(name)).fillWidth(kTextMargin, kTextMargin).height(size * kLineRoom);
    child.add<Text>().setText(std::move(text));
    return child.fontSize(size).color(kInk);
}

Builder Builder::heading(std::string name, std::string text) const {
    return this->text(std::move(name), std::move(text), 60);
}

Builder Builder::caption(std::string name, std::string text) const {
    return this->text(std::move(name), std::move(text), 32).color(kSoftInk);
}

Builder Builder::body(std::string name, std::string text) const {
    // Three lines of the default size 40: 3 * 40 * 1.3 = 156.
    return this->text(std::move(name), std::move(text)).fillWidth(56, 56).height(156).wrap();
}

Builder Builder::label(std::string name, std::string text, float size) const {
    const Builder child = this->text(std::move(name), std::move(text), size).color(kWhite);
    child.get<Text>().outline = kInk;
    return child;
}

Builder Builder::button(std::string name, std::string label, Tone tone) const {
    const Builder button = pill(*this, std::move(name), {360, 104});
    // The bottom gap keeps the label clear of the lip and raises its centre by 4.5, the same as
    // `y(kLip / 2)` does for an icon.
    button.text("Text", std::move(label), 44).fillHeight(0, kLip);
    // Last, because `tone` colours only a label and icon that already exist.
    return button.tone(tone);
}

Builder Builder::iconButton(std::string name, std::string_view icon, Tone tone, float size) const {
    const Builder button = pill(*this, std::move(name), Vec2{size});
    button.icon("Icon", icon, size * 0.6f).y(kLip / 2);
    return button.tone(tone);
}

Builder Builder::tone(Tone tone) const {
    color(colorOf(tone));
    const bool light = tone == Tone::Plain || tone == Tone::Primary;
    const Color ink = light ? kInk : kWhite;
    // On the light tones the label is in ink and its outline is clear; on the others it is white,
    // outlined in a darker shade of the button's own colour.
    if (Text* label = object_->getInChildren<Text>()) {
        label->color = ink;
        label->outline = light ? kClear : colorOf(tone).shaded(0.68f);
    }
    if (GameObject* icon = object_->findChild("Icon")) Builder{*icon}.color(ink);
    return *this;
}

Builder Builder::withIcon(std::string_view icon) const {
    // `sizeDelta.y` is the height only while the button is not stretched vertically. A height of
    // 104 gives an icon of 56.16 and a margin of 31.2, so the label starts at 91.36.
    const float height = rect().sizeDelta.y;
    const float side = height * 0.54f;
    const float margin = height * 0.3f;
    const Builder label = (*this)["Text"].fillWidth(margin + side + 4, margin);
    // Only the white symbols take the label's colour.
    const bool painted = icon.starts_with("Coin") || icon.ends_with("Ticket") || icon == "Trophy";
    // The colour is copied from the label now, so set the tone before adding the icon.
    this->icon("Icon", icon, side).left(margin).y(kLip / 2).color(painted ? kWhite : label.get<Text>().color);
    return *this;
}

Builder Builder::field(std::string name, std::string placeholder) const {
    const Builder box = shape(std::move(name), {640, kTouchSize}, kWhite, 22).border(4, kSand.shaded(0.88f));
    const Builder window = box.group("Window").fillWidth(28, 28).clip();
    // `width(0)` ends the stretch that `text` sets up, so that `left` pins the line to the
    // window's edge instead of changing a gap. `left` also aligns the text.
    const Builder line = window.text("Text").width(0).left();
    auto& input = box.add<InputField>();
    input.placeholder =
        window.text("Placeholder", std::move(placeholder)).fillWidth().left().color(kSoftInk.withAlpha(0.7f));
    input.label = line;
    // A child of the line, so it moves along with the text and is clipped by the window.
    input.caret = line.shape("Caret", {4, 52}, kSecondary, 0).left().hidden();
    return box;
}

Builder Builder::bar(std::string name, const Vec2& size, Color color) const {
    const Builder track = shape(std::move(name), size, kInk.withAlpha(0.16f), kRound);
    // The empty size does not last: `fill` stretches the shape over the whole track.
    const Builder fill = track.shape("Fill", {}, color, kRound).fill();
    fill.get<Image>().sheen = 0.25f;
    auto& bar = track.add<Bar>();
    bar.fill = fill;
    bar.setValue(0);
    return track;
}

Builder Builder::slider(std::string name, float width) const {
    const Builder area = group(std::move(name), {width, kTouchSize});
    // The track is a `bar` with a `Bar` of its own; the one on the area shares its fill. The
    // track's width of 0 is replaced by `fillWidth`.
    area.add<Bar>().fill = area.bar("Track", {0, 24}, kSecondary).fillWidth()["Fill"];
    auto& slider = area.add<Slider>();
    slider.handle = area.shape("Handle", {60, 60}, kWhite, kRound).shadow(8).border(6, kSecondary);
    slider.setValue(0);
    return area;
}

Builder Builder::row(std::string name, float spacing) const {
    return group(std::move(name)).arranged(Flow::Row, spacing, 1);
}

Builder Builder::column(std::string name, float spacing) const {
    return group(std::move(name)).arranged(Flow::Column, spacing, 1);
}

Builder Builder::grid(std::string name, int columns, float spacing) const {
    return group(std::move(name)).arranged(Flow::Grid, spacing, columns);
}

Builder Builder::arranged(Flow flow, float spacing, int columns) const {
    // Adds a new `Layout` each time, so call this once per object.
    auto& layout = add<Layout>();
    layout.flow = flow;
    layout.spacing = spacing;
    layout.columns = columns;
    return *this;
}

Builder Builder::list(std::string name, const Vec2& size, float spacing, int columns) const {
    const Builder view = scroll(std::move(name), size, Axis::Vertical);
    // `get` finds the layout that `arranged` has just put on the content itself, ahead of any in
    // its children.
    auto& layout = view.content().arranged(columns > 1 ? Flow::Grid : Flow::Column, spacing, columns).get<Layout>();
    layout.fitsChildren = true;
    layout.padding = spacing / 2;
    return view;
}

Builder Builder::strip(std::string name, const Vec2& size, float spacing) const {
    const Builder view = scroll(std::move(name), size, Axis::Horizontal);
    auto& layout = view.content().arranged(Flow::Row, spacing, 1).get<Layout>();
    layout.fitsChildren = true;
    layout.padding = spacing;
    return view;
}

Builder Builder::scrolledBy(ScrollView& view, Axis axis) const {
    // This is the view's real size because `scroll` has just pinned it with one.
    const Vec2 size = rect().sizeDelta;
    const Builder content = group("Content");
    view.axis = axis;
    // Setting the size along the scrolled axis ends the stretch there, so `top` or `left` can pin
    // that edge and the pivot with it. Content that grows then extends downwards or to the right,
    // while the other axis still fills the view.
    view.content = axis == Axis::Vertical ? content.height(size.y).top() : content.width(size.x).left();
    return clip();
}

Builder Builder::content() const {
    return get<ScrollView>().content->object();
}

Builder Builder::dim() const {
    // Must precede `color`, which would otherwise recolour a text, or throw when there is none.
    // `blockTouches` then finds this image and keeps its tint.
    add<Image>();
    return fill().color(Color::hex(0x14202B, 0.62f)).blockTouches();
}

}  // namespace varlo::ui
