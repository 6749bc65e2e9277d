/*
 * Checks shell widgets by their visible results: page position, icon widths, counter text, bubble
 * size and text scale. The pager tests share a fixture of seven pages with an icon strip, and
 * record each page number the pager reports. The other widgets are built inside their own tests on
 * the touch screen's canvas, and the number converter is called directly.
 */
#include <gmock/gmock.h>

#include "game/shell/debug/base62_converter.h"
#include "game/shell/home/home_decorations.h"
#include "game/shell/widgets/coin_count_up.h"
#include "game/shell/widgets/page_scroll_controller.h"
#include "game/shell/widgets/text_background_content_size_fitter.h"
#include "support/touch_screen.h"

namespace varlo::shell {
namespace {

struct Pager : testing::Test, test::TouchScreen {
    static constexpr int kPages = 7;

    Pager() {
        world.author([this] {
            pager = canvas.scroll<PageScrollController>("Pager", {600, 400}, ui::Axis::Horizontal);
        });
        std::vector<Ref<GameObject>> pages;
        for (int i = 0; i < kPages; ++i) pages.emplace_back(canvas.group("Page", {600, 400}).object());
        const std::vector<render::TexturePtr> icons(kPages);
        pager->setCells(
            pages, [this](int page) { reported.push_back(page); }, icons, icons, {1, 3, 1, 1, 1, 1, 1}, strip.object(),
            true);
    }

    void expectToRestOn(int page) {
        wait(0.5f);
        EXPECT_EQ(pager->currentPage, page);
        // The content moves left by one page width per page, so page 2 rests at -1200.
        EXPECT_NEAR(pager->content->anchoredPosition.x, -600.0f * page, 0.01f);
    }

    ui::Builder strip = canvas.scroll("Icons", {550, 100}, ui::Axis::Horizontal).bottom().content();
    Ref<PageScrollController> pager;
    std::vector<int> reported;
};

TEST_F(Pager, AFlickOrALongDragTurnsOnePageAndAnythingElseSpringsBack) {
    struct Swipe {
        float distance;
        int frames;
        int restingFrames;
        int page;
    };
    // The swipes build on each other, starting at page 0. A quick 200 to the right has no page to
    // go to, a slow 200 springs back, and a slow 360 passes half of the 600 width and turns the
    // page. The resting frames hold the finger still, so that no speed is left to count as a
    // flick.
    for (const Swipe& swipe :
         {Swipe{200, 3, 0, 0}, {-200, 30, 10, 0}, {-360, 30, 10, 1}, {-200, 3, 0, 2}, {360, 30, 10, 1}}) {
        drag(kCentre, kCentre + Vec2{swipe.distance, 0}, swipe.frames, swipe.restingFrames);
        expectToRestOn(swipe.page);
        EXPECT_EQ(reported.back(), swipe.page);
    }
}

TEST_F(Pager, OnlyPagesThatExistAreReported) {
    tap(strip["PageIcon3"].rect().screenCentre());
    // Valid pages run from 0 to 6, so -1 and 7 must neither move the pager nor be reported.
    pager->goToPage(-1);
    pager->goToPage(kPages);
    expectToRestOn(3);
    EXPECT_THAT(reported, testing::ElementsAre(3));
}

TEST_F(Pager, TheLastGlideDecidesWhereItRests) {
    pager->goToNextPage(1500);
    // No frame passes between the calls, so the second counts on from the page the first is
    // heading for: 0, 1, then 2.
    pager->goToNextPage(9000);
    expectToRestOn(2);
}

TEST_F(Pager, FiveAndAHalfIconsShowAndAWideOneKeepsToItsSlot) {
    // The strip shows 550, and 550 / 5.5 gives slots of 100, or 700 for seven icons. The icon
    // given 3 is not three times 80 wide but stops at 90, inside its slot.
    EXPECT_FLOAT_EQ(strip.rect().width(), 700);
    EXPECT_FLOAT_EQ(strip["PageIcon0"]["Image"].rect().width(), 80);
    EXPECT_FLOAT_EQ(strip["PageIcon1"]["Image"].rect().width(), 90);
}

struct Widgets : testing::Test, test::TouchScreen {};

TEST_F(Widgets, ACountUpStepsAsCoinsLandAndEndsOnTheBalance) {
    library.addTemplate("Popups/CountingCoin", [](GameObject& coin) { coin.add<CoinLineAnimator>(); });
    auto& countUp = canvas.add<CoinCountUp>();
    countUp.counter = canvas.text("Counter");
    countUp.canvas = canvas.group("Coins");
    // 5 becomes five coins worth 1 each, so the counter goes from 995 to 996. 120 is spread over
    // 50 coins worth 2.4 each, so it goes from 880 to 882.4, shown as 882.
    for (const auto& [amount, coins, afterFirst] : {std::tuple{5, 5u, "996"}, {120, 50u, "882"}}) {
        countUp.countUpCurrency(amount, 1000, {0, 0}, kCentre);
        EXPECT_EQ(countUp.canvas->children().size(), coins);
        wait(0.52f);
        EXPECT_EQ(countUp.counter->text(), afterFirst);
        wait(2.1f);
        EXPECT_EQ(countUp.counter->text(), "1000");
        EXPECT_TRUE(countUp.canvas->children().empty());
    }
}

TEST_F(Widgets, ABubbleKeepsItsPaddingAroundAnyText) {
    const ui::Builder bubble = canvas.group("Bubble", {10, 10});
    auto& fitter = bubble.add<TextBackgroundContentSizeFitter>();
    fitter.textObject = bubble.text("Text");
    // The long text comes first, so the bubble has to shrink again as well as grow.
    for (const char* text : {"A much longer remark", "Hi"}) {
        fitter.setNewText(text);
        EXPECT_LT(glm::distance(bubble.rect().size(), bubble.get<ui::Text>().preferredSize() + 20.0f), 0.01f);
        EXPECT_FALSE(bubble.get<ui::Text>().truncated());
    }
}

TEST_F(Widgets, APulsingTextKeepsMovingWithinItsBounds) {
    const ui::Builder text = canvas.text("Text");
    text.add<HomeButtonTextAnimator>();
    std::vector<float> scales;
    for (int i = 0; i < 5000; ++i, frames()) scales.push_back(text.rect().scale().x);
    EXPECT_THAT(scales, testing::Each(testing::FloatNear(1, 0.102f)));
    // If the pulse had died out, the last ten samples would all be equal.
    EXPECT_THAT(std::vector(scales.end() - 10, scales.end()), testing::Contains(testing::Ne(scales.back())));
}

TEST(Base62, CarriesAtSixtyTwo) {
    // Digits run 0-9, A-Z, a-z, so Z is 10 + 25 = 35 and z is 36 + 25 = 61. 62 is the first
    // two-digit value and 62 * 62 = 3844 the first with three.
    for (const auto& [value, text] : {std::pair{0, "0"}, {35, "Z"}, {61, "z"}, {62, "10"}, {3844, "100"}})
        EXPECT_EQ(Base62Converter::Base62ToString(value), text);
}

}  // namespace
}  // namespace varlo::shell
