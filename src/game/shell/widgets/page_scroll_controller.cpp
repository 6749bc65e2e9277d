/*
 * Pages sideways through cells laid out one page width apart, with a strip of icon buttons that go
 * straight to a page. Drags, the wheel, icon presses and reveal lead to glideTo, which stops the
 * running glide, sets currentPage and slides the content to that page's offset. After setup the
 * icons change only when a glide has ended. setCells needs an enabled icon, a disabled icon and an
 * aspect for each page.
 */
#include "game/shell/widgets/page_scroll_controller.h"

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"

namespace varlo::shell {
namespace {

// Both the release speed above which a drag is a flick and the speed assumed for a glide that
// follows a slow one.
constexpr float kFlickSpeed = 1500;
constexpr float kIconGlideTime = 0.3f;
constexpr Vec2 kLeftMiddle{0, 0.5f};

Vec2 iconSize(const Vec2& slot, float aspect) {
    const float height = 0.8f * slot.y;
    const float widest = 0.9f * slot.x;
    return height * aspect > widest ? Vec2{widest, slot.x / aspect} : Vec2{height * aspect, height};
}

}  // namespace

void PageScrollController::awake() {
    baseDecelRate = decelerationRate;
    pageSize = content->width();
    startOffset = content->anchoredPosition;
    startYPos = startOffset.y;
}

void PageScrollController::setCells(std::vector<Ref<GameObject>> pages, std::function<void(int)> onNewPage,
                                    std::vector<render::TexturePtr> iconsEnabled,
                                    std::vector<render::TexturePtr> iconsDisabled,
                                    const std::vector<float>& iconAspects, GameObject& iconScrollView,
                                    bool equalWidths) {
    if (pages.empty()) return;
    // A pager on a tab that has never been shown has not woken.
    if (pageSize == 0) awake();
    cells = std::move(pages);
    newPageCallback = std::move(onNewPage);
    cellIconsEnabled = std::move(iconsEnabled);
    cellIconsDisabled = std::move(iconsDisabled);
    pageIconsScrollViewContent = iconScrollView;
    pageIcons.clear();

    ui::Rect& strip = ui::rectOf(iconScrollView);
    const auto count = static_cast<float>(cells.size());
    // Half an icon at the edge shows that the strip scrolls.
    const Vec2 slot{strip.width() / std::min(count, 5.5f), strip.height()};
    float stripWidth = 0;
    for (int page = 0; hasPage(page); ++page) {
        ui::Rect& cell = ui::rectOf(cells[page]->setParent(&content->object()));
        cell.anchorTo(kLeftMiddle);
        cell.anchoredPosition = {page * pageSize, 0};
        if (cell.width() <= 0 || cell.height() <= 0) cell.setSize({pageSize, content->height()});
        // The widths so far are the next icon's offset and, in the end, the strip's own width.
        stripWidth += addPageIcon(page, slot, iconAspects.at(page), stripWidth, equalWidths);
    }
    strip.anchorTo(kLeftMiddle);
    strip.anchoredPosition = {0, 0};
    strip.setSize({stripWidth, slot.y});
    content->setWidth(pageSize * count);
    updatePageIcons();
}

float PageScrollController::addPageIcon(int page, const Vec2& slot, float aspect, float offset, bool equalWidths) {
    const Vec2 size = iconSize(slot, aspect);
    GameObject& holder = pageIconsScrollViewContent->createChild("PageIcon" + std::to_string(page));
    ui::Rect& place = ui::rectOf(holder);
    place.anchorTo(kLeftMiddle);
    place.anchoredPosition = {offset, 0};
    // Unequal widths follow the picture: one 60 wide in a slot of 100 gets a holder of 80.
    place.sizeDelta = {equalWidths ? slot.x : 0.2f * slot.x + size.x, slot.y};
    holder.add<ui::Button>().onClick = guarded(*this, [this, page] { goToPage(page); });

    GameObject& picture = holder.createChild("Image");
    ui::rectOf(picture).sizeDelta = size;
    picture.add<ui::Image>().fit = ui::Fit::Stretch;
    pageIcons.emplace_back(holder);
    return place.sizeDelta.x;
}

void PageScrollController::updatePageIcons() {
    for (int page = 0; hasPage(page); ++page) {
        const auto& looks = page == currentPage ? cellIconsEnabled : cellIconsDisabled;
        pageIcons[page]->getInChildren<ui::Image>()->setTexture(looks.at(page));
    }
}

void PageScrollController::onBeginDrag(const ui::Pointer& pointer) {
    stopRoutines();
    decelerationRate = baseDecelRate;
    startOffset = content->anchoredPosition;
    ScrollView::onBeginDrag(pointer);
}

void PageScrollController::onEndDrag(const ui::Pointer& pointer) {
    const float moved = content->anchoredPosition.x - startOffset.x;
    // Speed is tested first, so a short flick turns the page where a slow drag has to pass half of
    // it. With pages 800 wide, a slow drag of -450 goes one page on and one of -300 slides back.
    // Moving the content right goes to the page before.
    if (std::abs(velocity.x) > kFlickSpeed) {
        turn(velocity.x > 0 ? -1 : 1, velocity.x);
    } else if (std::abs(moved) > pageSize / 2) {
        turn(moved > 0 ? -1 : 1, kFlickSpeed);
    } else {
        returnToCurrentPage();
    }
    // If turn changed currentPage, it has done so by now. The callback also runs when the page
    // stayed the same.
    if (newPageCallback) newPageCallback(currentPage);
    ScrollView::onEndDrag(pointer);
}

bool PageScrollController::onWheel(float notches) {
    goToPage(currentPage + (notches < 0 ? 1 : -1));
    return true;
}

void PageScrollController::reveal(const ui::Rect& target) {
    for (int page = 0; hasPage(page); ++page) {
        if (page == currentPage || !target.object().isWithin(*cells[page])) continue;
        if (newPageCallback) newPageCallback(page);
        glideTo(page, 0);
    }
}

void PageScrollController::goToPage(int page) {
    // Asking for the current page also calls back, but asking for one that does not exist does
    // not.
    if (hasPage(page) && newPageCallback) newPageCallback(page);
    if (!hasPage(page) || page == currentPage) return returnToCurrentPage();
    glideTo(page, kIconGlideTime);
}

void PageScrollController::turn(int by, float refVel) {
    if (!object().activeInHierarchy()) return;
    if (!hasPage(currentPage + by)) return returnToCurrentPage();
    // The time shrinks as speed grows, so 3000 takes half as long as 1500. The speed is negative
    // when turning forward, hence abs.
    glideTo(currentPage + by, std::abs(baseAnimTime / refVel));
}

void PageScrollController::returnToCurrentPage() {
    glideTo(currentPage, baseAnimTime / kFlickSpeed);
}

// A slower glide left running would end last, on a page that is no longer the current one.
void PageScrollController::glideTo(int page, float time) {
    stopRoutines();
    // Changed before the content moves, so a turn made during a glide counts from the page being
    // headed for. With pages 800 wide, page 2 lies at -1600.
    currentPage = page;
    run(moveDistanceInTime(time, content->anchoredPosition.x, -page * pageSize));
}

Routine PageScrollController::moveDistanceInTime(float time, float from, float targetOffset) {
    // Speed left over from the drag could otherwise go on moving the content against the glide.
    velocity = {0, 0};
    co_await tween(time, [&, this](float t) { content->anchoredPosition = {lerp(from, targetOffset, t), startYPos}; });
    updatePageIcons();
}

}  // namespace varlo::shell
