/*
 * Drives widgets with simulated taps, drags and keys, and checks the clicks, positions, values and
 * vertices that result. The Interface fixture builds on a TouchScreen and its canvas, and the
 * buttons from countingButton raise one shared count, so a tap that goes astray shows as a wrong
 * number. Layout tests read rectangles directly, input tests act and then read the widget's state,
 * and painting tests collect an OverlayMesh from the canvas without a renderer.
 */
#include <gmock/gmock.h>

#include "engine/ui/builder.h"
#include "engine/ui/inspect.h"
#include "engine/ui/system.h"
#include "support/touch_screen.h"

namespace varlo::ui {
namespace {

using testing::HasSubstr;

struct Interface : testing::Test, test::TouchScreen {
    Builder countingButton(const Builder& parent, std::string name) {
        return parent.button(std::move(name), "Go").onClick([this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(Interface, TheReferenceAreaIsWholeAndCornersKeepToTheEdgesOnAnyScreen) {
    // The references are taken once, before the screen changes size, so the boxes read below have
    // to follow it.
    const Rect& whole = canvas.group("Whole", kReferenceSize).rect();
    const Rect& corner = canvas.group("Corner", {100, 100}).top(20).right(20).rect();
    // The smaller ratio to 1920 by 1080 sets the scale: 960 by 720 gives min(0.5, 0.67) = 0.5, and
    // 1260 by 540 gives min(0.66, 0.5) = 0.5.
    for (const auto& [size, scale] : {std::pair{Vec2{960, 720}, 0.5f}, {{1920, 1080}, 1}, {{1260, 540}, 0.5f}}) {
        screen = {static_cast<int>(size.x), static_cast<int>(size.y)};
        EXPECT_EQ(whole.screenBox().size(), kReferenceSize * scale);
        EXPECT_EQ(corner.screenBox().max, size - 20 * scale);
    }
}

TEST_F(Interface, PointsConvertThroughTurnedAndScaledParents) {
    const Builder parent = canvas.group("Parent", {400, 200}).rotate(90);
    parent.rect().setScale(2);
    Rect& child = parent.group("Child", {10, 10}).x(100).rect();
    // The offset of 100 along x is doubled by the scale and turned by 90 degrees to point up: 540
    // + 200 = 740.
    EXPECT_LT(glm::distance(child.screenPosition(), Vec2{960, 740}), 0.01f);
    child.setScreenPosition({900, 540});
    // The way back: 60 pixels left of the parent's centre, turned back by 90 degrees, is (0, 60),
    // and half of that is (0, 30).
    EXPECT_LT(glm::distance(child.anchoredPosition, Vec2{0, 30}), 0.01f);
}

TEST_F(Interface, AButtonTakesOnlyATapThatReachesItAndEndsOnIt) {
    const Builder button = countingButton(canvas, "Button");
    tap(kCentre);
    EXPECT_EQ(clicks, 1);

    // None of the next five attempts may count: a drag that ends off the button, a disabled
    // button, a disabled canvas, a scale of 0 and a popup on a canvas above.
    drag(kCentre, kCentre + Vec2{0, 300}, 5);
    button.get<Button>().interactable = false;
    tap(kCentre);
    button.get<Button>().interactable = true;
    canvas.get<Canvas>().setEnabled(false);
    tap(kCentre);
    EXPECT_FALSE(context.shared<System>().isOverInterface(kCentre));
    canvas.get<Canvas>().setEnabled(true);
    button.rect().setScale(0);
    tap(kCentre);
    button.rect().setScale(1);

    GameObject& cover = Builder::canvas(world, "Above", 1).popup("Sheet").object();
    tap(kCentre);
    EXPECT_THAT(findTapTarget(context, "Go").problem, HasSubstr("\"Sheet\" takes it"));
    EXPECT_EQ(clicks, 1);

    // With the cover gone the same button clicks again, so it was the obstacles that stopped the
    // taps.
    destroy(cover);
    tap(findTapTarget(context, "Button/Go").point.value());
    EXPECT_EQ(clicks, 2);
}

TEST_F(Interface, AListScrollsInsteadOfTappingCoastsAndStaysWithinItsEnds) {
    const Builder list = canvas.list("List", {600, 400}, 0);
    for (int i = 0; i < 20; ++i) countingButton(list.content(), "Row" + std::to_string(i)).height(100);
    // A reference to the live position, so each later read sees where the list has scrolled to.
    const float& offset = list.content().rect().anchoredPosition.y;
    frames();
    EXPECT_FALSE(context.shared<System>().isOverInterface(list["Row5"].rect().screenCentre())) << "it is clipped";

    drag(kCentre, kCentre + Vec2{0, 150}, 10);
    const float letGoAt = offset;
    wait(3);
    // The content has to move on by more than 100 after the finger has left, and the drag must not
    // click the row it began on.
    EXPECT_GT(offset, letGoAt + 100);
    EXPECT_EQ(clicks, 0);

    // Pulls the list past its start, from where it has to come back to exactly 0.
    drag(kCentre, kCentre - Vec2{0, 500}, 3);
    wait(3);
    EXPECT_NEAR(offset, 0, 0.01f);

    input.mouseMove(kCentre);
    input.mouseWheel(-100);
    frames();
    // Twenty rows of 100 in a window of 400 leave 2000 - 400 = 1600 to scroll.
    EXPECT_NEAR(offset, 1600, 0.01f);

    // Row 2 lies 200 to 300 below the start, out of view at an offset of 1600, and still a point
    // has to be found that a button takes.
    tap(findTapTarget(context, "Row2").point.value());
    EXPECT_EQ(clicks, 1);
}

TEST_F(Interface, AFieldEditsByCharacterAndNeverShowsAPassword) {
    using device::Key;
    auto& field = canvas.field("Field").get<InputField>();
    field.characterLimit = 5;
    std::string submitted;
    field.onSubmit = [&](const std::string& text) { submitted = text; };
    input.type("ignored");
    frames();
    tap(kCentre);
    EXPECT_TRUE(input.wantsText);

    // Backspace takes the whole emoji and leaves "añ"; Left puts the cursor before "ñ", where "x"
    // goes in and the line break is dropped; after End, the limit of 5 lets in just "12" of the
    // digits. All strokes arrive before the next frame, so their order has to hold within it.
    for (const device::Keystroke& stroke : std::initializer_list<device::Keystroke>{
             "añ😀", Key::Backspace, Key::Left, "x\n", Key::End, "12345", Key::Enter})
        input.type(stroke);
    frames();
    EXPECT_EQ(submitted, "axñ12");
    EXPECT_FALSE(input.wantsText);

    field.password = true;
    field.setText("abc");
    EXPECT_THAT(visibleWidgets(context), testing::Contains(testing::Field(&Widget::text, "•••")));
}

TEST_F(Interface, ASliderFollowsTheFingerBetweenItsEnds) {
    const auto& slider = canvas.slider("Slider", 400).get<Slider>();
    tap(kCentre + Vec2{100, 0});
    // The tap is 100 right of the middle of a slider 400 long: (200 + 100) / 400 = 0.75.
    EXPECT_FLOAT_EQ(slider.value(), 0.75f);
    // Ends far off the slider, which has to keep following the finger and stop at its lower end.
    drag(kCentre, {0, 0}, 5);
    EXPECT_EQ(slider.value(), 0);
}

TEST_F(Interface, TextShrinksThenEndsInAnEllipsisAndIsDrawnWithinItsRectangle) {
    const Builder label = canvas.text("Label", "", 60).size(400, 100);
    // Allows 3 pixels around the label, beyond which no vertex may lie.
    const Box room = label.rect().screenBox().grown(3);
    // The long name is cut on one line but fits once it wraps, while 300 wide letters are cut even
    // then. The last text ends in bytes that are not valid UTF-8 and still has to draw something.
    const std::tuple<std::string, bool, bool> cases[] = {{"Ada", false, false},
                                                         {"Augusta Ada Lovelace", false, false},
                                                         {"Augusta Ada King, Countess of Lovelace", false, true},
                                                         {"Augusta Ada King, Countess of Lovelace", true, false},
                                                         {std::string(300, 'W'), true, true},
                                                         {"Привет 😀 \xFF\xC0", false, false}};
    for (const auto& [text, wraps, truncated] : cases) {
        label.get<Text>().setText(text);
        label.get<Text>().style.wraps = wraps;
        EXPECT_EQ(label.get<Text>().truncated(), truncated) << text;

        render::OverlayMesh mesh;
        canvas.get<Canvas>().paint(mesh);
        EXPECT_FALSE(mesh.vertices.empty()) << text;
        EXPECT_TRUE(std::ranges::all_of(mesh.vertices, [&](const auto& vertex) {
            return room.contains(vertex.position);
        })) << text;
    }
}

TEST_F(Interface, ARadialFillCoversOnlyItsSweep) {
    canvas.shape("Dial", {200, 200}, kWhite, kRound).get<Image>().fillAmount = 0.25f;
    render::OverlayMesh mesh;
    canvas.get<Canvas>().paint(mesh);
    // Grows from the centre, so a quarter fill has to reach 100 up and right and leave the other
    // sides where they started.
    Box covered{kCentre, kCentre};
    for (const auto& vertex : mesh.vertices)
        covered = {glm::min(covered.min, vertex.position), glm::max(covered.max, vertex.position)};
    EXPECT_LT(glm::distance(covered.min, kCentre), 1);
    EXPECT_LT(glm::distance(covered.max, kCentre + 100.0f), 1);
}

TEST_F(Interface, ButtonsWithTheirLabelsAndIconsShareOneDrawCall) {
    for (const char* icon : {"Coin", "Store", "Gear"}) canvas.button("Button", icon).withIcon(icon);
    render::OverlayMesh mesh;
    canvas.get<Canvas>().paint(mesh);
    // A single batch means that shapes, letters and icons all draw with the same texture and clip.
    EXPECT_EQ(mesh.batches.size(), 1u);
}

}  // namespace
}  // namespace varlo::ui
